/*
 * Keeps the panel's texts, colours and animation state in step with game events, which it listens
 * to only while enabled. Creating a board refreshes the texts; showing words, completing a level
 * and moving on set the animator's state. Completion also starts a delayed state change, which
 * moving on has to cancel.
 */
#include "play/TopPanelController.h"

#include "core/GameEvent.h"
#include "core/UIColor.h"
#include "engine/Animator.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/Level.h"
#include "level/LevelHolder.h"
#include "play/ThemeColor.h"

namespace tilefall {

namespace {
using Listener = GameEvent::Listener;

// Builds an equivalent listener for both directions, so removal has to name the same handler and
// object as registration. An event that is not wired is skipped.
template <auto Handler>
void Subscribe(GameEvent* event, TopPanelController* self, bool on) {
    if (!event) return;
    if (on) {
        event->RegisterListener(Listener::Make<Handler>(self));
    } else {
        event->UnRegisterListener(Listener::Make<Handler>(self));
    }
}
}  // namespace

void TopPanelController::OnEnable() {
    Subscribe<&TopPanelController::OnLevelCompleted>(levelCompletedEvent, this, true);
    Subscribe<&TopPanelController::OnGotoNextLevel>(gotoNextLevelEvent, this, true);
    Subscribe<&TopPanelController::OnUIColorChanged>(UIColorEvent, this, true);
    Subscribe<&TopPanelController::OnCreateStackBoard>(CreateStackBoardEvent, this, true);
    Subscribe<&TopPanelController::OnShowWords>(showWordsEvent, this, true);
}

// Must mirror OnEnable line for line; a handler left registered would still be called while the
// panel is disabled.
void TopPanelController::OnDisable() {
    Subscribe<&TopPanelController::OnLevelCompleted>(levelCompletedEvent, this, false);
    Subscribe<&TopPanelController::OnGotoNextLevel>(gotoNextLevelEvent, this, false);
    Subscribe<&TopPanelController::OnUIColorChanged>(UIColorEvent, this, false);
    Subscribe<&TopPanelController::OnCreateStackBoard>(CreateStackBoardEvent, this, false);
    Subscribe<&TopPanelController::OnShowWords>(showWordsEvent, this, false);
}

void TopPanelController::OnUIColorChanged() {
    if (!uiColor) return;
    if (levelNumberText) levelNumberText->SetColor(ToEngineColor(uiColor->textColor));
    if (levelSubjectTect) levelSubjectTect->SetColor(ToEngineColor(uiColor->textColor));
}

void TopPanelController::OnCreateStackBoard() {
    OnUIColorChanged();
    const Level& level = levelHolder ? levelHolder->currentLevel() : Level::Empty();
    if (levelNumberText) {
        const std::string word = I2Helper::FromTerm(levelWordsText, false);
        const std::string number = std::to_string(level.levelNumber);
        // Right-to-left languages get the number in front of the word.
        levelNumberText->SetText(I2Helper::IsRTL() ? number + " " + word : word + " " + number);
        // Levels of other types show no number but keep their subject.
        if (level.typeInPlay() != LevelType::Normal) levelNumberText->SetText("");
    }
    if (levelSubjectTect) levelSubjectTect->SetText(level.levelName);
}

void TopPanelController::SetState(int state) {
    if (topBoardAnimator) topBoardAnimator->SetInteger("state", state);
}

void TopPanelController::OnShowWords() {
    SetState(1);
}

void TopPanelController::OnLevelCompleted() {
    SetState(2);
    completion_ = StartRoutine(StateAfterCompletion());
}

engine::Routine TopPanelController::StateAfterCompletion() {
    co_await engine::Wait(3.0);
    SetState(3);
}

void TopPanelController::OnGotoNextLevel() {
    // Moving on one second after completion would otherwise let the waiting routine set state 3
    // two seconds later, over the reset.
    if (completion_) StopRoutine(completion_);
    SetState(0);
}

}  // namespace tilefall
