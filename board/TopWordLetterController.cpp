#include "board/TopWordLetterController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/StateMarks.h"
#include "board/ThemeColor.h"
#include "core/UIColor.h"
#include "engine/GameObject.h"

namespace tilefall {

namespace {

// Fractions of the slot: the rim of the back that shows around the face, the corner radius and
// the letter size.
constexpr float kRim = 0.05f;
constexpr float kRadius = 0.2f;
constexpr float kLetter = 0.6f;
// The face of an empty slot is paler (towards the tile colour), so that revealed letters stand
// out; mixed, not transparent, so that the dark back does not muddy it.
constexpr float kEmptyFacePale = 0.6f;

std::string RoundSprite(float radius) {
    return "shape:round:" + std::to_string(std::max(0L, std::lround(radius)));
}

}  // namespace

void TopWordLetterController::ApplySize(float size) {
    if (backImage) backImage->SetSprite(RoundSprite(size * kRadius));
    if (faceImage) faceImage->SetSprite(RoundSprite(size * (kRadius - kRim)));
    if (letterText) letterText->SetFontSize(std::max(1.f, size * kLetter));
}

void TopWordLetterController::ApplyLook() {
    if (!uiColor) return;
    if (backImage) backImage->SetColor(ThemeColor(uiColor->wordHolder_LayerBack));
    if (faceImage) {
        engine::Color face = ThemeColor(uiColor->wordHolder_LayerTop);
        if (!letterShown())
            face = engine::Color::Lerp(face, ThemeColor(uiColor->stackLetter_normal), kEmptyFacePale);
        else if (_TopGuide)
            face = ThemeColor(uiColor->guideColor);
        faceImage->SetColor(face);
    }
    // A shown letter is on the tile colour of the face (or the hint's colour).
    if (letterText) letterText->SetColor(ThemeColor(uiColor->letterColor));
    if (marks)
        marks->Show((letterShown() && _TopGuide ? StateMarks::kHinted : 0u) |
                    (letterShown() && landed_ ? StateMarks::kFound : 0u));
}

TopWordLetterController* TopWordLetterController::Create(const PoolTemplate& poolTemplate,
                                                         engine::GameObject& parent, engine::Vec2 position,
                                                         float size, const std::string& letter) {
    auto* slot = Get<TopWordLetterController>(poolTemplate, &parent, position, 0.f, true);
    slot->rectTransform().SetSizeDelta({size, size});
    if (slot->letterText) slot->letterText->SetText(letter);
    slot->rectTransform().SetAsFirstSibling();
    slot->_TopGuide = false;
    slot->landed_ = false;
    if (slot->letterImageObject) slot->letterImageObject->SetActive(false);
    if (slot->animator) slot->animator->SetEnabled(true);
    if (slot->particleObject2) slot->particleObject2->SetActive(false);
    slot->ApplySize(size);
    slot->ApplyLook();
    return slot;
}

void TopWordLetterController::SetTopGuide(bool value) {
    _TopGuide = value;
    if (animator) animator->SetEnabled(true);
    if (letterImageObject) letterImageObject->SetActive(value);
    if (value && animator) animator->SetTrigger("state");
    ApplyLook();
}

void TopWordLetterController::setTopGuideWithoutParticle(bool value) {
    _TopGuide = value;
    if (letterImageObject) letterImageObject->SetActive(value);
    ApplyLook();
}

void TopWordLetterController::setLetterWithParticle() {
    landed_ = true;
    if (letterImageObject) letterImageObject->SetActive(true);
    if (particleObject2) particleObject2->SetActive(true);
    ApplyLook();
}

bool TopWordLetterController::letterShown() const {
    return letterImageObject && letterImageObject->activeSelf();
}

}  // namespace tilefall
