/*
 * Collapses the background to endScale at once, without a blend, and fades its colour over the
 * same cell clock that the selection pulse uses.
 */
#include "play/StackLetterDestroyAnimBehaviour.h"

#include <algorithm>

#include "board/StackCell.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"

namespace tilefall {

void StackLetterDestroyAnimBehaviour::OnStateUpdate(StackLetterAnimDriver& driver) {
    if (!driver.cell || !driver.background()) return;
    float& t = driver.cell->scale_dt;
    t += 4.f * engine::Time::fixedDeltaTime();
    if (t <= 1.f) driver.background()->rectTransform().SetLocalScale(endScale);
    // The clock runs on past 1, so the blend is capped there and the cell stays transparent; 0.5
    // gives half the starting alpha.
    driver.background()->SetColor(
        engine::Color::Lerp(startColor, startColor.WithAlpha(0.f), std::min(1.f, t)));
}

}  // namespace tilefall
