#pragma once
// Shows the text being selected on the stack and the verdict on its release.
#include <string>

#include "board/BoardSelectionDisplay.h"
#include "core/GameEvent.h"
#include "engine/Component.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class UIColor;

class SelectedWordController : public engine::Component, public BoardSelectionDisplay {
  public:
    // Set when the scene is built.
    engine::Text* selectedWordText = nullptr;
    engine::GameObject* selectedWordObject = nullptr;
    engine::Animator* selectedWordAnimator = nullptr;  // int "state"
    engine::Image* wordHolderBackLayer = nullptr;
    engine::Image* wordHolderFrontLayer = nullptr;
    UIColor* uiColor = nullptr;
    GameEvent* UIColorEvent = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void showWord(const std::string& text) override;
    // The verdict also paints the bar's face in the rejected-word red until the next drag.
    void wrongWord() override;
    void correctWord() override { SetState(2); }
    void oneLetter() override { SetState(3); }
    // Called at the end of the display's animations.
    void AnimationEnd();
    void OnUIColorChanged();

  private:
    void SetState(int state);
};

}  // namespace tilefall
