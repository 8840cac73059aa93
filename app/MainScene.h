#pragma once
namespace engine {
class Scene;
}

namespace tilefall {

struct GameWorld;
struct MainSceneParts;

// The main scene "MainScene": every menu and the play screen.
void BuildMainScene(engine::Scene& scene, GameWorld& world);

// Sets every field of the main scene's components that refers to another part, to an event
// asset or to a configuration group, the menu and button lists, and the button presses.
void WireMainScene(MainSceneParts& parts, GameWorld& world);

}  // namespace tilefall
