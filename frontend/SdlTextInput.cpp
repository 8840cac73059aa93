/*
 * Queues typed text and editing keys as engine edits while active, keeping their order until
 * TakeEdits empties the queue.
 */
#include "frontend/SdlTextInput.h"

namespace tilefall {

bool SdlTextInput::Handle(const SDL_Event& e) {
    if (!active_) return false;
    if (e.type == SDL_TEXTINPUT) {
        edits_.push_back({engine::TextEdit::Kind::Insert, e.text.text});
        return true;
    }
    if (e.type != SDL_KEYDOWN) return false;
    switch (e.key.keysym.scancode) {
        case SDL_SCANCODE_BACKSPACE:
            edits_.push_back({engine::TextEdit::Kind::Backspace, {}});
            return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            // A held Return submits once, while a held Backspace keeps deleting.
            if (e.key.repeat) return false;
            edits_.push_back({engine::TextEdit::Kind::Submit, {}});
            return true;
        default:
            return false;
    }
}

void SdlTextInput::SetActive(bool on) {
    // Repeating the current state does nothing, so SDL is started and stopped only on a change.
    if (on == active_) return;
    active_ = on;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
        // Edits not yet taken are dropped, or they would reach the next text input.
        edits_.clear();
    }
}

std::vector<engine::TextEdit> SdlTextInput::TakeEdits() {
    std::vector<engine::TextEdit> taken;
    taken.swap(edits_);
    return taken;
}

}  // namespace tilefall
