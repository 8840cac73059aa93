#pragma once
// The panel above the board: level number and subject, and its animation state ("state": 0 reset,
// 1 shown during play, 2 at completion, 3 three seconds after completion).
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace tilefall {

class GameEvent;
class LevelHolder;
class UIColor;

class TopPanelController : public engine::Component {
  public:
    engine::Ref<engine::Animator> topBoardAnimator;
    GameEvent* levelCompletedEvent = nullptr;
    GameEvent* gotoNextLevelEvent = nullptr;
    GameEvent* showWordsEvent = nullptr;
    GameEvent* UIColorEvent = nullptr;
    GameEvent* CreateStackBoardEvent = nullptr;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Text> levelSubjectTect;
    const UIColor* uiColor = nullptr;
    LevelHolder* levelHolder = nullptr;
    std::string levelWordsText;  // localization term of the word "level"

    void OnEnable() override;
    void OnDisable() override;

    void OnUIColorChanged();
    void OnCreateStackBoard();
    void OnShowWords();
    void OnLevelCompleted();
    void OnGotoNextLevel();

  private:
    void SetState(int state);
    engine::Routine StateAfterCompletion();
    engine::RoutineHandle completion_;
};

}  // namespace tilefall
