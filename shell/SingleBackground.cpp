/*
 * Fills one background slot when its data arrives and again whenever the slot is enabled. Both
 * paths end in Apply, which asks the data whether the last reached level opens it and picks the
 * open or the locked look.
 */
#include "shell/SingleBackground.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/LevelNumbers.h"

namespace tilefall {

void SingleBackground::SetData(std::optional<BackgroundButtonData> data, int slotNumber) {
    data_ = std::move(data);
    slotNumber_ = slotNumber;
    // data_ is stored first because activation can run OnEnable, which applies it; the direct
    // Apply below covers a slot that was already active.
    gameObject().SetActive(data_.has_value());
    Apply();
}

void SingleBackground::OnEnable() {
    Apply();
}

void SingleBackground::Apply() {
    if (!data_) return;
    const int last = LevelNumbers::OrLaunchValues(levelNumbers).levelNum_last;
    isOpen = data_->isOpen(last);
    if (nameText) nameText->SetText(data_->name);
    if (backgroundImage) backgroundImage->SetSprite(isOpen ? data_->viewSprite : blackSprite);
    if (lockImage_object) lockImage_object->SetActive(!isOpen);
    if (!isOpen && lockText) {
        const std::string word = I2Helper::FromTerm(levelString, false);
        const std::string number = std::to_string(data_->levelLock);
        lockText->SetText(I2Helper::IsRTL() ? number + " " + word : word + " " + number);
    }
}

}  // namespace tilefall
