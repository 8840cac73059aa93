#pragma once
// The spine of a level on the game screen: switches between the level's start, play and the
// level-end screen, advances the level number on completion, logs the progression and runs the
// next-level button.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace tilefall {

class AdvertGate;
class AfterGame;
class ButtonManager;
class DailyGameGate;
class GameEvent;
class RatingGate;
class StartManager;

class GameManager : public engine::Component {
  public:
    engine::Ref<StartManager> startManager_script;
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
};

}  // namespace tilefall
