#pragma once
// The hand of a guided pop-up: its clip presses it onto the first cell (hook "OnStartMove"),
// the hand strokes in a straight line to the last cell in one second, then sets the trigger
// "state" so the clip lifts it, and the clip's hook "OnStartAnim" puts it back for the next
// stroke.
#include <string_view>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace tilefall {

class TutorialHandController : public engine::Component, public engine::IAnimationHookReceiver {
  public:
    static constexpr float kStrokeSeconds = 1.f;

    // Canvas positions of the stroke's ends.
    engine::Vec2 startPos;
    engine::Vec2 endPos;
    float move_dt = 0.f;
    bool start_move = false;
    engine::Animator* anim = nullptr;  // trigger "state"

    void init(engine::Vec2 start, engine::Vec2 end);
    void OnStartAnim();
    void OnStartMove();

    void Update() override;
    void OnAnimationHook(std::string_view hook) override;

  private:
    void placeAt(engine::Vec2 position);
};

}  // namespace tilefall
