#pragma once
// Pointer (mouse or one touch, in canvas units) and back-key state. The front end and tests feed
// state with SetPointer / SetBackKey between frames; the engine latches it at the start of each
// frame, so GetMouseButtonDown/Up are true for exactly one frame per transition (a press and
// release between two frames still give one Down frame and one Up frame).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

// One edit typed on the keyboard for the text input that has the focus.
struct TextEdit {
    enum class Kind { Insert, Backspace, Submit };
    Kind kind = Kind::Insert;
    std::string text;  // UTF-8, for Insert
};

class Input {
  public:
    Input();

    // Feeding (front end, tests).
    void SetPointer(Vec2 position, bool pressed);
    void SetBackKey(bool pressed);
    // A letter key ('a' to 'z') went down; anything else is ignored.
    void PressLetterKey(char letter);
    // Typed text and edit keys (front end, tests); handed to text inputs with the next frame.
    void QueueText(std::string_view utf8);
    void QueueTextKey(TextEdit::Kind kind);

    // Reading (components).
    Vec2 mousePosition() const { return position_; }
    bool GetMouseButton(int button) const { return button == 0 && pressed_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && down_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && up_; }
    bool GetBackKeyDown() const { return backDown_; }
    bool GetBackKey() const { return backPressed_; }
    // The letter key went down this frame (a device with a keyboard).
    bool GetLetterKeyDown(char letter) const {
        return letter >= 'a' && letter <= 'z' && (letterDown_ >> (letter - 'a') & 1u) != 0;
    }
    // Any pointer or key activity was latched this frame.
    bool HadActivity() const { return activity_; }
    // The edits typed for this frame, in order.
    const std::vector<TextEdit>& TextEdits() const { return frameEdits_; }
    // Whether a text input is on screen and takes typing (the front end then turns on its text
    // input, and the on-screen keyboard where there is one). Text inputs count themselves in/out.
    bool TextInputWanted() const { return textInputs_ > 0; }
    void AddTextInput() { ++textInputs_; }
    void RemoveTextInput() {
        if (textInputs_ > 0) --textInputs_;
    }

  private:
    friend class Engine;
    friend class PointerDispatcher;
    struct PointerEvent {
        Vec2 position;
        bool pressed;
    };
    // Applies queued state for the new frame; fills `events` with the pointer changes in order.
    void BeginFrame();
    const std::vector<PointerEvent>& FrameEvents() const { return frameEvents_; }

    std::vector<PointerEvent> queued_;
    std::vector<TextEdit> queuedEdits_;
    std::vector<TextEdit> frameEdits_;
    int textInputs_ = 0;
    std::vector<PointerEvent> frameEvents_;
    Vec2 position_{};
    bool pressed_ = false;
    bool down_ = false;
    bool up_ = false;
    bool backQueuedPress_ = false;
    bool backQueuedState_ = false;
    bool backPressed_ = false;
    bool backDown_ = false;
    bool activity_ = false;
    std::uint32_t letterQueued_ = 0;  // one bit per letter
    std::uint32_t letterDown_ = 0;
    // Pointer state as far as queued events go (the next SetPointer compares against it).
    bool lastQueuedPressed_ = false;
    Vec2 lastQueuedPosition_{};
};

}  // namespace engine
