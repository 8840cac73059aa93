#pragma once
// The spine of a level on the game screen: switches between the level's start, play and the
// level-end screen, advances the level number on completion, logs the progression and runs the
// next-level button.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace platform {
class Analytics;
}

namespace tilefall {

class AdvertGate;
class AfterGame;
class ButtonManager;
class DailyGameGate;
class GameEvent;
class LevelNumbers;
class RatingGate;
class StartManager;

class GameManager : public engine::Component {
  public:
    engine::Ref<StartManager> startManager_script;
    // The player's level numbers (launch values when unset).
    const LevelNumbers* levelNumbers = nullptr;
    // Where the level flow is logged; nothing is logged without it.
    platform::Analytics* analytics = nullptr;
    engine::Ref<ButtonManager> buttonManager_script;
    engine::Ref<AfterGame> afterGame_script;
    RatingGate* rateUs_script = nullptr;
    AdvertGate* adManager_script = nullptr;
    GameEvent* event_GoToNextLevel = nullptr;
    GameEvent* event_showGameButton = nullptr;
    GameEvent* event_levelCompleted = nullptr;
    DailyGameGate* dailyGameInfo_object = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void StartReset();
    void ShowGameButtons();
    void LevelCompleted();
    void AnalyticEvent_Progression(bool isStart);
    void Button_NextLevel();

  private:
    bool IsDaily() const;
    const LevelNumbers& numbers() const;
};

}  // namespace tilefall
