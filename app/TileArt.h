#pragma once
// The look of the stack board's letter tiles: a rounded face with a lighter top (so the lower
// band reads as the tile's front edge), a gap to the neighbours, the letter centred on the face,
// and the selection states as animation clips (wiggle when wrong, a dip for a single letter) with
// the state behaviours of the tile's pulse (grow and colour when selected, settle, vanish when
// found). Wraps the board's own tile so that the board's logic stays as it is.
#include <memory>

#include "engine/Color.h"

namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine

namespace tilefall {

class AccessibilityOptions;
class BoardAudio;
class PoolTemplate;
class UIColor;

class TileArt {
  public:
    // With `options`, the tile also carries the shapes of its states for colour-blind-safe play.
    static std::unique_ptr<PoolTemplate> StackCellTemplate(UIColor* colors, BoardAudio* audio,
                                                           AccessibilityOptions* options = nullptr);
    static engine::GameObject* BuildStackCell(engine::GameObject& parent, UIColor* colors, BoardAudio* audio,
                                              AccessibilityOptions* options = nullptr);
    // States of the tile's "Selected" value: 0 idle, 1 select, 2 deselect, 3/4 wrong (vertical,
    // horizontal), 5 duplicated, 6 found, 7 one letter. Animates the child "Face".
    static std::shared_ptr<const engine::AnimatorController> SelectedStates();
};

}  // namespace tilefall
