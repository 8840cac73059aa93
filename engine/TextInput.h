#pragma once
// A one-line text input: takes the text typed while it is active (the input's text edits), shows
// it in its Text with a caret after the last letter, and tells when Enter submits it. Control
// characters are never taken, and the text keeps to `characterLimit` code points (0: no limit).
// While active it counts itself into Input::TextInputWanted, so the front end turns on typing.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {

class Image;
class Text;

class TextInput : public Component {
  public:
    Text* textComponent = nullptr;  // shows the text
    Image* caret = nullptr;         // a thin bar after the last letter
    int characterLimit = 0;
    // Display form of the text (right-to-left fixing); the text as typed without it.
    std::function<std::string(const std::string&)> displayForm;
    // Right-to-left text ends at its left: with this set, the caret stands left of a text that
    // holds a right-to-left letter (Hebrew or Arabic script), right of any other.
    bool caretAtLeft = false;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    // Takes the text as typing would: control characters dropped, cut to the limit.
    void SetText(const std::string& text);

    // What typing `typed` after `current` leaves: control characters dropped, at most `limit`
    // code points (0: no limit). Malformed UTF-8 bytes are dropped too.
    static std::string Accept(const std::string& current, std::string_view typed, int limit);
    static std::string DropLastCodePoint(const std::string& text);
    static bool HoldsRightToLeft(std::string_view text);

    void OnEnable() override;
    void Start() override { Refresh(); }
    void OnDisable() override;
    void Update() override;

  private:
    void Refresh();
    std::string text_;
    bool counted_ = false;
};

}  // namespace engine
