#pragma once
// The subject banner: presents the level's subject, and its animation starts the level by
// building the boards (StartLevel) and then showing them (StartShowWords).
#include <string_view>

#include "core/GameEvent.h"
#include "engine/Animator.h"
#include "engine/Component.h"

namespace engine {
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace tilefall {

class BoardAudio;
class LevelHolder;
class UIColor;

class CentralSubjectController : public engine::Component, public engine::IAnimationHookReceiver {
  public:
    // Set when the scene is built.
    engine::Text* centralSubjectText = nullptr;
    GameEvent* showWordsEvent = nullptr;
    GameEvent* gotoNextLevelEvent = nullptr;
    engine::Animator* animator = nullptr;  // trigger "start"
    LevelHolder* levelHolder = nullptr;
    UIColor* uiColor = nullptr;
    GameEvent* CreateStackBoardEvent = nullptr;
    engine::VerticalLayoutGroup* verticalLayoutGroup = nullptr;
    BoardAudio* audio = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void setTexts();
    void OnGotoNextLevel();
    // Animation hooks, in this order; the stack board is built on the 11th frame after StartLevel.
    void StartLevel();
    void StartShowWords();
    // The subject animation's hooks "StartLevel" and "StartShowWords".
    void OnAnimationHook(std::string_view hook) override;
};

}  // namespace tilefall
