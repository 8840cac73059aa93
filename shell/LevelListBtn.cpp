/*
 * Shows one chapter on a recycled button and passes presses and scrolling on to its
 * LevelListManager. SetData runs again whenever the button gets another chapter. At each fixed
 * step the button only reports that it is too far from the view; the manager decides whether a
 * button moves.
 */
#include "shell/LevelListBtn.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "platform/ZVI2LManager.h"
#include "shell/LevelListManager.h"
#include "shell/TextMirror.h"

namespace tilefall {

std::string LevelListBtn::Caption(int pack) const {
    const bool rtl = I2Helper::IsRTL();
    const std::string word =
        platform::ZVI2LManager::FixRTL_IfNeeded(I2Helper::FromTerm(chapterString, true), rtl, 0, true);
    const std::string number = std::to_string(pack + 1);
    return rtl ? number + " " + word : word + " " + number;
}

void LevelListBtn::SetData(int pack) {
    levelPack = pack;
    isListOpen = false;
    const bool rtl = I2Helper::IsRTL();
    // Recycling calls SetData again, so the flag keeps the texts from being mirrored twice.
    if (!rtl && !mirrored_) {
        mirrored_ = true;
        if (numText_pack) TextMirror::Mirror(*numText_pack);
        if (numText_levels) TextMirror::Mirror(*numText_levels);
    }
    // The button sits at the top of its row.
    rectTransform().SetAnchoredPosition({rectTransform().anchoredPosition().x, 0.f});
    if (numText_pack) numText_pack->SetText(Caption(pack));
    // With ten levels a chapter, pack 2 gives 10 * 2 + 1 = 21 and a last level of 30.
    const int first = manager ? manager->levelInPack * pack + 1 : 10 * pack + 1;
    const int last = first + (manager ? manager->levelInPack : 10) - 1;
    if (numText_levels) numText_levels->SetText(std::to_string(first) + " - " + std::to_string(last));
    // Chapter 21 - 30 is locked while the last level is 20 and opens at 21.
    if (lockObject) lockObject->SetActive(manager && manager->LastLevel() < first);
}

void LevelListBtn::Button_openList() {
    isListOpen = true;
    // The button is a direct child of its row, so the parent's sibling index is the row number the
    // manager expects.
    if (manager) manager->ListPlace_SetPosition(gameObject().parent()->GetSiblingIndex());
    engine::Log::Info("***** list Opend");
}

void LevelListBtn::FixedUpdate() {
    if (!manager) return;
    const float y = manager->OffsetFromView(*this);
    if (y > heightMax) {
        manager->LevelBtn_goDown();
    } else if (y < -heightMax) {
        manager->LevelBtn_goUp();
    }
}

}  // namespace tilefall
