/*
 * Collects input between frames and turns it into the state of one frame. The feeding methods only
 * touch queues and pending flags; BeginFrame moves these into the fields that components read,
 * then empties them. It replays pointer events in order against pressed_, which carries over from
 * the previous frame.
 */
#include "engine/Input.h"

namespace engine {

Input::Input() {
    queued_.reserve(32);
    frameEvents_.reserve(32);
}

void Input::SetPointer(Vec2 position, bool pressed) {
    // A repeat is dropped only while something is queued, so the first report after a frame starts
    // is kept even if nothing moved.
    if (position == lastQueuedPosition_ && pressed == lastQueuedPressed_ && !queued_.empty()) return;
    lastQueuedPosition_ = position;
    lastQueuedPressed_ = pressed;
    // Bounded: only the latest moves matter when many arrive between two frames.
    if (queued_.size() >= 32 && !queued_.empty() && queued_.back().pressed == pressed) {
        // A press or release is still appended beyond 32 entries, so no transition is lost.
        queued_.back().position = position;
        return;
    }
    queued_.push_back({position, pressed});
}

void Input::SetBackKey(bool pressed) {
    // Remembers the press by itself, so a key pressed and released between frames still reports
    // down.
    if (pressed && !backQueuedState_) backQueuedPress_ = true;
    backQueuedState_ = pressed;
}

void Input::PressLetterKey(char letter) {
    // Sets one bit per letter, so 'c' sets bit 2 and repeats within a frame merge.
    if (letter >= 'a' && letter <= 'z') letterQueued_ |= 1u << (letter - 'a');
}

void Input::QueueText(std::string_view utf8) {
    if (utf8.empty() || queuedEdits_.size() >= 64) return;  // bounded between two frames
    queuedEdits_.push_back({TextEdit::Kind::Insert, std::string(utf8)});
}

void Input::QueueTextKey(TextEdit::Kind kind) {
    if (queuedEdits_.size() >= 64) return;
    queuedEdits_.push_back({kind, {}});
}

void Input::BeginFrame() {
    frameEvents_.clear();
    frameEdits_.clear();
    if (!queuedEdits_.empty()) {
        // frameEdits_ was just cleared, so the swap also leaves the queue empty.
        frameEdits_.swap(queuedEdits_);
        activity_ = true;
    }
    down_ = false;
    up_ = false;
    activity_ = !frameEdits_.empty();
    for (const PointerEvent& e : queued_) {
        // A press and release in the same batch set both down_ and up_ for this frame.
        if (e.pressed && !pressed_) down_ = true;
        if (!e.pressed && pressed_) up_ = true;
        pressed_ = e.pressed;
        position_ = e.position;
        frameEvents_.push_back(e);
        activity_ = true;
    }
    queued_.clear();
    backDown_ = backQueuedPress_;
    backPressed_ = backQueuedState_;
    if (backQueuedPress_) activity_ = true;
    backQueuedPress_ = false;
    letterDown_ = letterQueued_;
    if (letterQueued_ != 0) activity_ = true;
    letterQueued_ = 0;
}

}  // namespace engine
