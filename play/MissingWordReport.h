#pragma once
// The "report" control beside the selection display: offered for a few seconds of game time after
// the board refused a word it did not know, gone at the next drag. A press keeps the report (once
// per word and language), sends it to the analytics sinks as "missingWord" and thanks the player.
#include <string>

#include "board/BoardMissingWord.h"
#include "engine/Component.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace platform {
class Analytics;
}

namespace tilefall {

class Toast;

class MissingWordReport : public engine::Component, public BoardMissingWord {
  public:
    static constexpr float kOfferSeconds = 4.f;
    static constexpr const char* kEvent = "missingWord";
    // The control comes in and goes out with short fades inside its time.
    static constexpr float kFadeInSeconds = 0.15f;
    static constexpr float kFadeOutSeconds = 0.3f;

    // Set when the scene is built.
    engine::GameObject* control = nullptr;  // shown while a report is offered
    engine::CanvasGroup* fade = nullptr;    // on the control; may be left unset
    platform::Analytics* analytics = nullptr;
    Toast* toast = nullptr;

    void UnknownWord(const std::string& word, LevelType type, int level) override;
    void DragStarted() override { Withdraw(); }
    // The control's press.
    void Report();

    bool Offered() const { return offered_; }
    const std::string& offeredWord() const { return word_; }

    void OnEnable() override { Withdraw(); }
    void OnDisable() override { Withdraw(); }
    void Update() override;

  private:
    void Withdraw();

    bool offered_ = false;
    std::string word_;
    std::string language_;
    LevelType type_ = LevelType::Normal;
    int level_ = 0;
    float left_ = 0.f;
};

}  // namespace tilefall
