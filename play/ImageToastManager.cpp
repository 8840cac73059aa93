/*
 * Decides by chance whether a found word triggers the toast animation. Found and wrong words feed
 * three counters, which choose the odds; enabling and showWordsEvent set them back to zero.
 * Disabling hides the toast object and ends the subscriptions.
 */
#include "play/ImageToastManager.h"

#include <random>
#include <string>

#include "board/BoardLetters.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "level/LevelHolder.h"

namespace tilefall {

void ImageToastManager::OnEnable() {
    ResetCounters();
    if (WordFoundedEvent)
        WordFoundedEvent->RegisterListener(
            GameEvent::Listener::Make<&ImageToastManager::OnNewWordFounded>(this));
    if (WrongWordEvent)
        WrongWordEvent->RegisterListener(GameEvent::Listener::Make<&ImageToastManager::OnWrongWord>(this));
    if (showWordsEvent)
        showWordsEvent->RegisterListener(GameEvent::Listener::Make<&ImageToastManager::OnShowWords>(this));
}

void ImageToastManager::OnDisable() {
    if (toastObject) toastObject->SetActive(false);
    if (WordFoundedEvent)
        WordFoundedEvent->UnRegisterListener(
            GameEvent::Listener::Make<&ImageToastManager::OnNewWordFounded>(this));
    if (WrongWordEvent)
        WrongWordEvent->UnRegisterListener(GameEvent::Listener::Make<&ImageToastManager::OnWrongWord>(this));
    if (showWordsEvent)
        showWordsEvent->UnRegisterListener(GameEvent::Listener::Make<&ImageToastManager::OnShowWords>(this));
}

void ImageToastManager::ResetCounters() {
    wrongTry = 0;
    correctTry = 0;
    ContinuousCorrectTry = 0;
}

int ImageToastManager::Draw() {
    if (randomPercent) return randomPercent();
    // One generator, seeded at first use, serves every instance of this class.
    static std::mt19937 rng{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 99)(rng);
}

void ImageToastManager::OnNewWordFounded() {
    const Level& level = currentLevel ? currentLevel->currentLevel() : Level::Empty();
    // Levels with fewer than four stack words leave the counters unchanged as well as showing
    // nothing.
    if (level.stackWords.size() < 4) return;
    // Taken before the increments, which would make it false.
    const bool first = correctTry == 0 && wrongTry == 0;
    ++correctTry;
    ++ContinuousCorrectTry;
    bool show = false;
    if (first) {
        // Draws run from 0 to 99, so below 60 means a 60 percent chance.
        show = Draw() < 60;
    } else if (ContinuousCorrectTry >= 2) {
        show = Draw() < 50;
    } else if (wrongTry >= 7) {
        show = Draw() < 80;
    }
    // Cleared after the decision has read it, whether or not a toast follows.
    wrongTry = 0;
    if (show && animator) {
        animator->SetTrigger("newToast");
        animator->SetTrigger("showToast");
    }
}

void ImageToastManager::OnWrongWord(const EventArgs& parameters) {
    const auto* text = GameEvent::Arg<std::string>(parameters, 0);
    // Tries of fewer than three letters neither count as wrong nor break the streak.
    if (!text || BoardLetters::Count(*text) < 3) return;
    ContinuousCorrectTry = 0;
    ++wrongTry;
}

}  // namespace tilefall
