/*
 * Gives a stack cell's background a scale pulse and a colour blend. Entering a state resolves both
 * colours and records the current scale; updates then advance a clock for the scale and blend the
 * colours by the state's normalized time. The clock, scale_dt, lives on the cell rather than here,
 * so a pulse carries on across a change of state unless the new state restarts it.
 */
#include "play/StackLetterColorAnimBehaviour.h"

#include <algorithm>

#include "board/StackCell.h"
#include "board/ThemeColor.h"
#include "core/UIColor.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"

namespace tilefall {

engine::Color StackLetterColorAnimBehaviour::ColorOf(const StackLetterAnimDriver& driver,
                                                     StackLetterColor kind) {
    const StackCell* cell = driver.cell;
    // Without a cell or its theme the colour falls back to white.
    if (!cell || !cell->uiColor) return engine::Color::White();
    if (kind == StackLetterColor::Selected) return ThemeColor(cell->uiColor->stackLetter_selected);
    return ThemeColor(cell->StackGuide() ? cell->uiColor->guideColor : cell->uiColor->stackLetter_normal);
}

void StackLetterColorAnimBehaviour::Enter(StackLetterAnimDriver& driver, int restartA, int restartB) {
    startColor = ColorOf(driver, _startColor);
    endColor = ColorOf(driver, _endColor);
    if (!driver.background()) return;
    driver.background()->SetColor(startColor);
    engine::RectTransform& rect = driver.background()->rectTransform();
    startScale = rect.localScale();
    const int selected = driver.animator() ? driver.animator()->GetInteger("Selected") : 0;
    if (selected == 0) rect.SetLocalScale(engine::Vec2::One());
    // Other values of "Selected" leave the clock alone, so a pulse that has run out does not play
    // again.
    if (driver.cell && (selected == restartA || selected == restartB)) driver.cell->scale_dt = 0.f;
}

void StackLetterColorAnimBehaviour::OnStateEnter(StackLetterAnimDriver& driver) {
    Enter(driver, 1, 1);
}

void StackLetterColorAnimBehaviour::OnStateUpdate(StackLetterAnimDriver& driver) {
    if (!driver.cell || !driver.background()) return;
    float& t = driver.cell->scale_dt;
    // Four units per second of fixed time: growth ends at 0.5 (0.125 s), size 1 is reached at 1
    // and writing stops after 1.5. Starting from size 1, both 0.25 and 0.75 give 1.125.
    t += 4.f * engine::Time::fixedDeltaTime();
    engine::RectTransform& rect = driver.background()->rectTransform();
    // Reduced motion: no pulse, the tile keeps its size.
    if (engine::Engine::Instance().motion().reduced()) {
        rect.SetLocalScale(engine::Vec2::One());
    } else if (t < 0.5f) {
        rect.SetLocalScale(engine::Vec2::Lerp(startScale, endScale, 2.f * t));
    } else if (t <= 1.5f) {
        rect.SetLocalScale(
            engine::Vec2::Lerp(endScale, engine::Vec2::One(), std::min(1.f, 2.f * (t - 0.5f))));
    }
    if (_startColor != _endColor)
        driver.background()->SetColor(
            engine::Color::Lerp(startColor, endColor, std::min(1.f, driver.normalizedTime())));
}

}  // namespace tilefall
