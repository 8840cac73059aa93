#pragma once
// Paints the game screen's toast background in the theme's stack-letter colour.
#include "core/GameEvent.h"
#include "engine/Component.h"

namespace engine {
class Image;
}

namespace tilefall {

class UIColor;

class GamePlayToastBackgroundManager : public engine::Component {
  public:
    UIColor* uiColor = nullptr;
    GameEvent* colorEvent = nullptr;
    engine::Image* BGImage = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnColorChanged();
};

}  // namespace tilefall
