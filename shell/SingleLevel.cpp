/*
 * Shows one level or its lock, and passes a press on an open entry to the StartManager.
 */
#include "shell/SingleLevel.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "shell/StartManager.h"
#include "shell/TextMirror.h"

namespace tilefall {

void SingleLevel::SetData(int level, const std::string& subject, bool locked, bool rightToLeft) {
    levelNum = level;
    isLock = locked;
    // SetData may run many times on one entry; the flag keeps the texts from being mirrored again.
    if (!rightToLeft && !mirrored_) {
        mirrored_ = true;
        if (levelNumText) TextMirror::Mirror(*levelNumText);
        if (nameText) TextMirror::Mirror(*nameText);
    }
    if (lockObject) lockObject->SetActive(locked);
    const std::string number = std::to_string(level);
    // Level 7 reads "7  :" left to right and ":  7" right to left, so the colon stands between
    // number and subject; a locked entry clears both texts.
    if (levelNumText) levelNumText->SetText(locked ? "" : rightToLeft ? ":  " + number : number + "  :");
    if (nameText) nameText->SetText(locked ? "" : subject);
}

void SingleLevel::SetPressable(bool pressable) {
    if (!group) return;
    group->interactable = pressable;
    group->blocksRaycasts = pressable;
}

void SingleLevel::Button_SelectLevel() {
    engine::Log::Info("selected level - " + std::to_string(levelNum));
    // The press is logged even for a locked entry, but ChooseLevel does not test the lock, so it
    // must be stopped here.
    if (isLock || !startManager_script) return;
    startManager_script->ChooseLevel(levelNum);
}

}  // namespace tilefall
