#pragma once
// A preview of a background's theme: finds the background under its parent and paints sample
// buttons, letters, the hint, the word holder and the board layers with its colours.
#include "core/UIColor.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace tilefall {

class ColorScene : public engine::Component {
  public:
    engine::Ref<engine::GameObject> backgroundParent;
    UIColor colors;
    engine::Ref<engine::Image> startButton;
    engine::Ref<engine::Image> letterNormal;
    engine::Ref<engine::Image> letterSelected;
    engine::Ref<engine::Image> guide;
    engine::Ref<engine::Image> wordHolderBack;
    engine::Ref<engine::Image> wordHolderTop;
    engine::Ref<engine::Image> boardBack;
    engine::Ref<engine::Image> boardTop;

    void Start() override;
    void Update() override;
};

}  // namespace tilefall
