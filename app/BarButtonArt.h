#pragma once
// The common build of a bar button: an opacity group and an image on the object, the fade and
// colour controller on a child, the visuals below (added by the caller).
#include <string>

#include "app/BarButtonParts.h"
#include "engine/Color.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class BarButtonArt {
  public:
    struct Look {
        float centerX = 0, centerY = 0, width = 0, height = 0, radius = 0;
        engine::Color fill;
        bool raycast = true;
    };
    // A bar button centred at the look's point of `parent`; with `pressable` the object itself
    // takes the presses.
    static BarButtonParts Make(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                               buttonEnum which, colorEnum color, const Look& look, bool pressable);
    // An existing object (the name tiles) faded with the menus and never recoloured.
    static BarButtonParts Wrap(engine::Scene& s, engine::GameObject* object, const std::string& name,
                               buttonEnum which);
};

}  // namespace tilefall
