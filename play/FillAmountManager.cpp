/*
 * Moves a gauge's fill linearly over time and reports the end value to the menu once. StartData
 * only records the range and start time; Update does the work frame by frame until the time has
 * run out. OnDisable drops a run without reporting it.
 */
#include "play/FillAmountManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "play/WordsPotMenu.h"

namespace tilefall {

void FillAmountManager::StartData(float fillStart, float fillEnd) {
    fillAmount_start = fillStart;
    fillAmount_end = fillEnd;
    time_start = engine::Time::time();
    running_ = true;
}

void FillAmountManager::Update() {
    if (!running_) return;
    const float ratio = static_cast<float>((engine::Time::time() - time_start) / time_duration);
    // Filling from 0.2 to 0.6, 0.25 s gives t = 0.5 and a fill of 0.4; a late frame is held at the
    // end value.
    const float t = std::clamp(ratio, 0.f, 1.f);
    if (engine::Image* bar = barImage.get())
        bar->SetFillAmount(std::clamp(fillAmount_start + (fillAmount_end - fillAmount_start) * t, 0.f, 1.f));
    if (ratio <= 1.f) {
        engine::Engine::Instance().MarkBusy();
        return;
    }
    // Cleared before the menu is called, so a StartData made from that call stays in force.
    running_ = false;
    if (!wordsPotMenu_script) wordsPotMenu_script = gameObject().GetComponent<WordsPotMenu>();
    if (WordsPotMenu* menu = wordsPotMenu_script.get()) menu->CheckFillAmount_EndLerp(fillAmount_end);
}

void FillAmountManager::OnDisable() {
    // A gauge that was hidden mid-way starts from where it stood the next time.
    running_ = false;
}

}  // namespace tilefall
