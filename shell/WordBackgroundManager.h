#pragma once
// The three-part background of a found word (left cap, centre, right cap), sized to the whole
// and coloured with the theme's letter colour.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace tilefall {

class GameEvent;
class UIColor;

class WordBackgroundManager : public engine::Component {
  public:
    engine::Ref<engine::Image> leftImage;
    engine::Ref<engine::Image> centerImage;
    engine::Ref<engine::Image> rightImage;
    const UIColor* uiColor = nullptr;
    GameEvent* UIColorEvent = nullptr;
    bool changeColor = true;

    void OnUIColorChanged();
    // Caps are h x h squares at the ends, the centre (w - 2h) x h between them.
    void Layout();

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool listening_ = false;
};

}  // namespace tilefall
