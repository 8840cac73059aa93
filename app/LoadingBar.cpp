#include "app/LoadingBar.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Time.h"

namespace tilefall {

void LoadingBar::Start() {
    time_start = engine::Time::time();
}

void LoadingBar::FixedUpdate() {
    if (!progressBar) return;
    const double elapsed = engine::Time::time() - time_start;
    const float fill = static_cast<float>(std::min(1.0, elapsed / kStageSeconds)) * kStageFill;
    if (fill != progressBar->fillAmount()) progressBar->SetFillAmount(fill);
}

// Frames must keep coming while the bar moves, input or not. Marked every frame: frames that
// fall between two fixed steps run no FixedUpdate.
void LoadingBar::Update() {
    if (engine::Time::time() - time_start < kStageSeconds) engine::Engine::Instance().MarkBusy();
}

}  // namespace tilefall
