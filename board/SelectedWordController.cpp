/*
 * Drives the bar that spells out the word being dragged. showWord lights it and sets its text and
 * neutral state, a verdict then switches the animator's integer "state", and AnimationEnd hides
 * the bar. Colours come from uiColor and are reapplied whenever UIColorEvent fires.
 */
#include "board/SelectedWordController.h"

#include "board/ThemeColor.h"
#include "board/WrongWordColor.h"
#include "core/UIColor.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "level/I2Helper.h"

namespace tilefall {

void SelectedWordController::OnEnable() {
    if (selectedWordObject) selectedWordObject->SetActive(false);
    if (UIColorEvent)
        UIColorEvent->RegisterListener(
            GameEvent::Listener::Make<&SelectedWordController::OnUIColorChanged>(this));
}

void SelectedWordController::OnDisable() {
    if (UIColorEvent)
        UIColorEvent->UnRegisterListener(
            GameEvent::Listener::Make<&SelectedWordController::OnUIColorChanged>(this));
}

void SelectedWordController::showWord(const std::string& text) {
    // Repainting first undoes the tint that wrongWord left on the front layer, so a new drag
    // starts in theme colours.
    OnUIColorChanged();
    if (selectedWordObject) selectedWordObject->SetActive(true);
    SetState(0);
    if (selectedWordText) selectedWordText->SetText(I2Helper::Localize(text));
}

void SelectedWordController::wrongWord() {
    SetState(1);
    if (wordHolderFrontLayer && uiColor)
        wordHolderFrontLayer->SetColor(WrongWordColor::For(uiColor->letterColor));
}

void SelectedWordController::AnimationEnd() {
    if (selectedWordObject) selectedWordObject->SetActive(false);
}

void SelectedWordController::OnUIColorChanged() {
    if (!uiColor) return;
    if (wordHolderBackLayer) wordHolderBackLayer->SetColor(ThemeColor(uiColor->wordHolder_LayerBack));
    if (wordHolderFrontLayer) wordHolderFrontLayer->SetColor(ThemeColor(uiColor->wordHolder_LayerTop));
    if (selectedWordText) selectedWordText->SetColor(ThemeColor(uiColor->letterColor));
}

// 0 is a drag in progress, 1 a wrong word, 2 a correct one and 3 a single letter; the animator's
// transitions depend on these numbers.
void SelectedWordController::SetState(int state) {
    if (selectedWordAnimator) selectedWordAnimator->SetInteger("state", state);
}

}  // namespace tilefall
