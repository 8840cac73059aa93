#pragma once
// Start of the main scene and the player's level numbers: the last normal level reached (kept per
// language), the level being played, the start button and the way into a level.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "level/LevelNumbers.h"

namespace engine {
class Text;
}

namespace tilefall {

class BackgroundManager;
class ButtonManager;
class DailyGameGate;
class LevelHolder;

class StartManager : public engine::Component {
  public:
    // The player's level numbers (the game world's: they survive reloads of the main scene).
    LevelNumbers* levelNumbers = nullptr;

    std::string levelNumLast_baseString{LevelNumbers::kLastLevelBase};
    std::string startBtnString_first;      // localization term
    std::string startBtnString_WithLevel;  // localization term
    engine::Ref<engine::Text> startBtn_text;
    LevelHolder* levelHolder = nullptr;
    DailyGameGate* dailyGameInfo_object = nullptr;
    engine::Ref<ButtonManager> buttonManager_script;
    // Plays the start video and calls the action when it ended (at once when there is none).
    std::function<void(std::function<void()>)> showStartVideo;
    // Resets the time of the last interstitial advert.
    std::function<void()> resetInterstitialTime;
    // The start-up checks of the scene's other managers, in the order Start runs them: the hints'
    // before the main menu opens, the backgrounds' once it is open and the start button named,
    // picture sharing's last (it is given this component).
    std::function<void()> hintsFirstTimeCheck;
    // The cloud profile's start-up check (RestorePlayerInfo.FirstTimeCheck), run before the hints'.
    std::function<void()> cloudFirstTimeCheck;
    BackgroundManager* backgroundMAnager_script = nullptr;
    std::function<void(engine::Component*)> sharingFirstTimeCheck;

    // Reads the stored last normal level (and keeps it in the level numbers).
    int LevelNumlast();
    void LevelNumlast(int value);
    int LevelNumCurrent() const { return numbers().levelNum_current; }
    void LevelNumCurrent(int value);

    // The current normal level is solved: records it (first time or replay) and moves on to the
    // next level (LevelNumCurrent).
    void LevelSolved();
    void SetLevel();
    void ChooseLevel(int levelNum);
    void SetLevel_last();
    void SetLevel_lastAfterVideo();
    void SetText_StartBtn(int levelNum);

    // The start button's caption for a level (level 1 has its own caption).
    std::string StartButtonCaption(int levelNum) const;
    // Number of normal levels in the sheets.
    int NormalLevelCount() const;

    void Start() override;

  private:
    std::string LastLevelKey() const;
    engine::Routine OpenMainAgain();
    LevelNumbers& numbers() { return levelNumbers ? *levelNumbers : unwired_; }
    const LevelNumbers& numbers() const { return levelNumbers ? *levelNumbers : unwired_; }

    LevelNumbers unwired_;  // stands in when no level numbers were given
};

}  // namespace tilefall
