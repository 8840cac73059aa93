#pragma once
// Mirrors a text across its parent's vertical centre line: its rectangle (anchors, pivot, x) and
// its horizontal alignment. The level list's rows are laid out for right-to-left reading and
// mirrored for the other languages.
namespace engine {
class Text;
}

namespace tilefall {

class TextMirror {
  public:
    static void Mirror(engine::Text& text);
};

}  // namespace tilefall
