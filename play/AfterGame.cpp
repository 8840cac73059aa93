/*
 * Fills the level-end screen and answers the hooks its animation calls. StartData runs first: it
 * shows the object, clears what an earlier showing left, and then takes either the daily path or
 * the normal one, which also stores the level numbers the later hooks rely on. On a first solve
 * the reward bars join in, and their movement starts from a hook. SetNextLevel ends the screen's
 * turn by dropping the canvas override and, outside daily games, asking the start manager for the
 * level.
 */
#include "play/AfterGame.h"

#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/LevelNumbers.h"
#include "play/ProgressBar.h"
#include "shell/AudioServiceSlot.h"
#include "shell/DailyGameGate.h"
#include "shell/StartManager.h"

namespace tilefall {

bool AfterGame::ShowLevel() const {
    return gameplayRemoteData && gameplayRemoteData->nextLevelBtn_showLevel();
}

bool AfterGame::IsDaily() const {
    return dailyGameInfo_object && dailyGameInfo_object->isDailyGame();
}

std::string AfterGame::LevelCaption(int levelNum) const {
    const std::string word = I2Helper::FromTerm(levelString_localize, false);
    const std::string number = std::to_string(levelNum);
    // Level 12 gives the word followed by "12", or "12" followed by the word in a right-to-left
    // language.
    return I2Helper::IsRTL() ? number + " " + word : word + " " + number;
}

void AfterGame::StartData() {
    ObjectActivation(true);
    // The screen object is reused, so the flag and both layers are reset before either path below
    // turns them on again.
    if (afterGame_animator) afterGame_animator->SetBool("isLastLevelChanged", false);
    if (giftProgressBar_object) giftProgressBar_object->SetActive(false);
    if (dailyLayer_object) dailyLayer_object->SetActive(false);
    if (nextLevelBtnParticle) nextLevelBtnParticle->SetActive(IsDaily() || ShowLevel());
    if (IsDaily()) {
        if (buttonText) buttonText->SetText(I2Helper::FromTerm(dailyRewardString_localize, false));
        if (dailyLayer_object) dailyLayer_object->SetActive(true);
    } else {
        // The rewards are reckoned from the level actually solved (the level number may not
        // have moved past the last level); the button names the level it leads to.
        const LevelNumbers& numbers = LevelNumbers::OrLaunchValues(levelNumbers);
        solvedLevelNum = numbers.solvedLevelNum;
        nextLevelNum = numbers.levelNum_current;
        if (buttonText)
            buttonText->SetText(ShowLevel() ? LevelCaption(nextLevelNum)
                                            : I2Helper::FromTerm(continueString, false));
        // A replayed level skips this block, so it neither moves the bars on nor pays a gift.
        // SetData comes first to give the bars the solved level before the due gift is paid.
        if (numbers.isSolvedFirstTime) {
            if (afterGame_animator) afterGame_animator->SetBool("isLastLevelChanged", true);
            if (giftProgressBar_script) {
                giftProgressBar_script->SetData(solvedLevelNum);
                giftProgressBar_script->PayDueGift();  // with the level's end, not at the collect press
            }
        }
    }
    CanvasLayerActivation(true);
    for (auto& confetti : confetti_particles) {
        if (!confetti) continue;
        // Switching off first forces a fresh activation. ConfettiBurst, for one, throws its pieces
        // in OnEnable, which an object that is already active would not run again.
        confetti->SetActive(false);
        confetti->SetActive(true);
    }
}

void AfterGame::Start() {
    if (giftProgressBar_script) giftProgressBar_script->SetPos_start();
}

void AfterGame::ObjectActivation(bool isActive) {
    gameObject().SetActive(isActive);
}

void AfterGame::Gift_Active() {
    if (giftProgressBar_object) giftProgressBar_object->SetActive(true);
}

void AfterGame::Gift_startCoinBarMovement() {
    if (giftProgressBar_script)
        giftProgressBar_script->StartMovement();
    else
        Gift_ShowNextButton();  // no bars on this screen: the button comes in at once
}

// Uses the nextLevelNum stored by StartData. Daily and "continue" captions carry no number and are
// left alone.
void AfterGame::ChangeButtonText() {
    if (IsDaily() || !ShowLevel() || !buttonText) return;
    buttonText->SetText(LevelCaption(nextLevelNum));
}

void AfterGame::PlaySound_NextLevelBounce() {
    if (audio) audio->Item_Play(ItemEnum::changeLevel, 1.f);
}

void AfterGame::SetNextLevel() {
    CanvasLayerActivation(false);
    // After a daily game no level is set here; only the canvas override is dropped.
    if (!IsDaily() && startManager_script) startManager_script->SetLevel();
}

void AfterGame::CanvasLayerActivation(bool isOn) {
    if (topLayer_canvas) topLayer_canvas->SetOverrideSorting(isOn);
}

void AfterGame::Gift_ShowNextButton() {
    if (afterGame_animator) afterGame_animator->Play("AfterGame_button");
}

}  // namespace tilefall
