/*
 * Shows the level's name on the banner and turns the banner's animation hooks into game events.
 * Enabling the component or going to the next level refreshes the text; the two hooks raise the
 * events that build and show the boards. Scene links may be null, and each is tested before use.
 */
#include "board/CentralSubjectController.h"

#include "board/BoardAudio.h"
#include "board/ThemeColor.h"
#include "core/UIColor.h"
#include "engine/Animator.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Text.h"
#include "level/LevelHolder.h"

namespace tilefall {

void CentralSubjectController::OnEnable() {
    if (gotoNextLevelEvent)
        gotoNextLevelEvent->RegisterListener(
            GameEvent::Listener::Make<&CentralSubjectController::OnGotoNextLevel>(this));
    setTexts();
}

void CentralSubjectController::OnDisable() {
    // Must name the same method and object as OnEnable, so that this registration is the one
    // removed.
    if (gotoNextLevelEvent)
        gotoNextLevelEvent->UnRegisterListener(
            GameEvent::Listener::Make<&CentralSubjectController::OnGotoNextLevel>(this));
}

void CentralSubjectController::setTexts() {
    if (centralSubjectText) {
        if (uiColor) centralSubjectText->SetColor(ThemeColor(uiColor->textColor));
        const Level& level = levelHolder ? levelHolder->currentLevel() : Level::Empty();
        centralSubjectText->SetText(level.levelName);
    }
    // Outside the text check: the sound plays on every refresh, even without a text object.
    if (audio) audio->Item_Play("game_subjectPresent", 1.f);
}

void CentralSubjectController::OnGotoNextLevel() {
    // The new name is set first, so the restarted animation does not begin with the old one.
    setTexts();
    if (animator) animator->SetTrigger("start");
}

void CentralSubjectController::StartLevel() {
    if (verticalLayoutGroup) verticalLayoutGroup->SetEnabled(true);
    if (CreateStackBoardEvent) CreateStackBoardEvent->Raise();
}

void CentralSubjectController::OnAnimationHook(std::string_view hook) {
    if (hook == "StartLevel") {
        StartLevel();
    } else if (hook == "StartShowWords") {
        StartShowWords();
    }
}

void CentralSubjectController::StartShowWords() {
    if (verticalLayoutGroup) verticalLayoutGroup->SetEnabled(false);
    if (showWordsEvent) showWordsEvent->Raise();
}

}  // namespace tilefall
