#pragma once
// A guided pop-up: a hand stroking the word to find, a dialog one cell height above the word,
// and the board dimmed around the word (the touchable region). The dimming panels around the
// region take the pointer, so only the word's cells can be touched; without them the whole
// board stays touchable.
#include <array>
#include <string>

#include "board/VisibleWord.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace tilefall {

class StackCell;
class TutorialHandController;

class WordTutorial : public engine::Component {
  public:
    // ---- set when the scene is built ----
    TutorialHandController* tutorialHand = nullptr;
    engine::RectTransform* touchableRegionRect = nullptr;  // pivot at its lower-left corner
    engine::GameObject* touchableRegionTransform = nullptr;
    engine::Text* dialogText = nullptr;
    engine::RectTransform* dialogTransform = nullptr;  // pivot at its bottom edge
    // The dialog's x, as an offset from the pop-up's centre (the origin: centred).
    engine::Vec2 dialogPosition;
    // The panels below, above, left and right of the region (pivots at their lower-left corners);
    // empty for a pop-up that leaves the board touchable.
    std::array<engine::RectTransform*, 4> blockers{};

    // The word the pop-up points at (kept for the tools that follow the guide).
    VisibleWord word;

    // Points the pop-up at the word from startCell to endCell with the dialog text.
    void Init(StackCell* startCell, StackCell* endCell, const std::string& text);

    // Where the dialog and the region went, in canvas units (lower-left and size).
    struct Box {
        engine::Vec2 min;
        engine::Vec2 size;
        float top() const { return min.y + size.y; }
    };
    Box regionBox() const { return region_; }

  private:
    void placeRegion(const Box& box);
    void placeBlockers();

    Box region_;
};

}  // namespace tilefall
