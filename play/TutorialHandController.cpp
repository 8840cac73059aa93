/*
 * Moves the hand along a straight stroke, with the clip's hooks starting the stroke and resetting
 * it. Update does nothing between strokes.
 */
#include "play/TutorialHandController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace tilefall {

void TutorialHandController::init(engine::Vec2 start, engine::Vec2 end) {
    startPos = start;
    endPos = end;
    start_move = false;
    placeAt(startPos);
    // Drops a trigger left unconsumed by the last stroke, which could lift the hand too early.
    if (anim) anim->ResetTrigger("state");
}

void TutorialHandController::OnStartAnim() {
    init(startPos, endPos);
}

void TutorialHandController::OnStartMove() {
    move_dt = 0.f;
    start_move = true;
}

void TutorialHandController::Update() {
    if (!start_move) return;
    move_dt += engine::Time::deltaTime();
    if (move_dt <= kStrokeSeconds) {
        // After 0.25 s the hand is a quarter of the way along.
        placeAt(startPos + (endPos - startPos) * (move_dt / kStrokeSeconds));
        return;
    }
    // The last frame usually overshoots the stroke time, so the hand is put exactly on the end.
    placeAt(endPos);
    if (anim) anim->SetTrigger("state");
    start_move = false;
}

void TutorialHandController::OnAnimationHook(std::string_view hook) {
    if (hook == "OnStartMove") OnStartMove();
    if (hook == "OnStartAnim") OnStartAnim();
}

void TutorialHandController::placeAt(engine::Vec2 position) {
    rectTransform().SetPosition(position);
}

}  // namespace tilefall
