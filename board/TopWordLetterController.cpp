#include "board/TopWordLetterController.h"

#include "engine/GameObject.h"

namespace tilefall {

TopWordLetterController* TopWordLetterController::Create(const PoolTemplate& poolTemplate,
                                                         engine::GameObject& parent, engine::Vec2 position,
                                                         float size, const std::string& letter) {
    auto* slot = Get<TopWordLetterController>(poolTemplate, &parent, position, 0.f, true);
    slot->rectTransform().SetSizeDelta({size, size});
    if (slot->letterText) slot->letterText->SetText(letter);
    slot->rectTransform().SetAsFirstSibling();
    slot->_TopGuide = false;
    if (slot->letterImageObject) slot->letterImageObject->SetActive(false);
    if (slot->animator) slot->animator->SetEnabled(true);
    if (slot->particleObject2) slot->particleObject2->SetActive(false);
    return slot;
}

void TopWordLetterController::SetTopGuide(bool value) {
    _TopGuide = value;
    if (animator) animator->SetEnabled(true);
    if (letterImageObject) letterImageObject->SetActive(value);
    if (value && animator) animator->SetTrigger("state");
}

void TopWordLetterController::setTopGuideWithoutParticle(bool value) {
    _TopGuide = value;
    if (letterImageObject) letterImageObject->SetActive(value);
}

void TopWordLetterController::setLetterWithParticle() {
    if (letterImageObject) letterImageObject->SetActive(true);
    if (particleObject2) particleObject2->SetActive(true);
}

bool TopWordLetterController::letterShown() const {
    return letterImageObject && letterImageObject->activeSelf();
}

}  // namespace tilefall
