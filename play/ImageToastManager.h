#pragma once
// The praise toast of the game screen: sometimes celebrates a found word, more readily on a
// streak and after a long run of wrong words.
#include <functional>

#include "core/GameEvent.h"
#include "engine/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace tilefall {

class LevelHolder;

class ImageToastManager : public engine::Component {
  public:
    // Set when the scene is built.
    GameEvent* WordFoundedEvent = nullptr;
    GameEvent* WrongWordEvent = nullptr;
    GameEvent* showWordsEvent = nullptr;
    engine::Animator* animator = nullptr;  // triggers "newToast", "showToast"
    LevelHolder* currentLevel = nullptr;
    engine::GameObject* toastObject = nullptr;
    // A uniform integer in 0..99 per decision; tests install a fixed sequence.
    std::function<int()> randomPercent;

    int wrongTry = 0;
    int correctTry = 0;
    int ContinuousCorrectTry = 0;

    void OnEnable() override;
    void OnDisable() override;

    void OnNewWordFounded();
    void OnWrongWord(const EventArgs& parameters);
    void OnShowWords() { ResetCounters(); }

  private:
    void ResetCounters();
    int Draw();
};

}  // namespace tilefall
