#include "daily/LuckyWheelItem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace tilefall {

void LuckyWheelItem::SetInfo(engine::Color color, const std::string& textString, const std::string& sprite,
                             engine::Color spriteColor, float rotation, int index, int itemCount) {
    index_ = index;
    if (backgroundImage) {
        backgroundImage->SetColor(color);
        // The wedge sweeps clockwise from the slice's middle line less half a slice.
        const float share = itemCount > 0 ? 1.f / static_cast<float>(itemCount) : 1.f;
        backgroundImage->SetFillAmount(share);
        backgroundImage->rectTransform().SetRotation(180.f * share);
    }
    if (itemText) itemText->SetText(textString);
    if (itemSprite) {
        itemSprite->SetSprite(sprite);
        itemSprite->SetColor(spriteColor);
    }
    gameObject().rect().SetRotation(rotation);
    // Idle, then coming alive after delayTime x index.
    gameObject().rect().SetLocalScale({0.f, 0.f});
    started_ = -delayTime * static_cast<float>(index);
}

void LuckyWheelItem::Update() {
    if (started_ > kStartSeconds) return;
    started_ += engine::Time::deltaTime();
    const float t = std::clamp(started_ / kStartSeconds, 0.f, 1.f);
    // A small overshoot as it lands.
    const float scale = t < 1.f ? t * (1.f + 0.15f * (1.f - t) * 4.f * t) : 1.f;
    gameObject().rect().SetLocalScale({scale, scale});
}

}  // namespace tilefall
