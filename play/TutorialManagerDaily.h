#pragma once
// The tutorials of daily levels: only the idle hint, up to the daily group's last hint level
// (the daily level counter), and never a one-time tutorial.
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "engine/Component.h"
#include "level/InterfaceTerms.h"

namespace engine {
class GameObject;
}

namespace tilefall {

class DailyGame_RemoteConfigData;
class LevelHolder;
class StackBoardController;
class WordTutorial;

class TutorialManagerDaily : public engine::Component {
  public:
    // ---- set when the scene is built ----
    std::vector<engine::GameObject*> tutorialObjects;
    GameEvent* WordFoundedEvent = nullptr;
    GameEvent* CreateStackBoardEvent = nullptr;
    GameEvent* ShowWordHelpEvent = nullptr;
    WordTutorial* wordTutorial = nullptr;
    StackBoardController* stackBoardController = nullptr;
    LevelHolder* levelHolder = nullptr;
    const DailyGame_RemoteConfigData* dailyGameRemote = nullptr;
    std::string I2_Tutorial_Level5_1{InterfaceTerms::Name("TutorialSheet/Level5_1")};

    void OnCreateStackBoard();
    void OnWordFounded();
    void OnShowWordHelp();

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool dailyLevel() const;
    bool tutorialActive() const;
    void subscribe(bool on);
    engine::Routine idleHint();

    bool subscribed_ = false;
};

}  // namespace tilefall
