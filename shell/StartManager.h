#pragma once
// Start of the main scene and the player's level numbers: the last normal level reached (kept per
// language), the level being played, the start button and the way into a level.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace tilefall {

class ButtonManager;
class DailyGameGate;
class LevelHolder;

class StartManager : public engine::Component {
  public:
    // Process-wide: they survive reloads of the main scene.
    static int levelNum_last;
    static int levelNum_current;
    static bool isLastLevelChanged;

    std::string levelNumLast_baseString = "levelNum_last";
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

    int LevelNumlast();
    void LevelNumlast(int value);
    int LevelNumCurrent() const { return levelNum_current; }
    void LevelNumCurrent(int value);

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

    // Back to the launch values (tests that start a new process state).
    static void ResetProcessState();

  private:
    std::string LastLevelKey() const;
    engine::Routine OpenMainAgain();
};

}  // namespace tilefall
