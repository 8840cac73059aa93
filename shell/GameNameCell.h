#pragma once
// One letter tile of the game's name on the main menu.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace tilefall {

class GameNameCell : public engine::Component {
  public:
    engine::Ref<engine::Text> alphabetText;
    engine::RectTransform* objectRect = nullptr;  // this object's own rectangle
    engine::Ref<engine::Image> backgroundImage;
};

}  // namespace tilefall
