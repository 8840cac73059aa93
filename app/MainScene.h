#pragma once
namespace engine {
class Scene;
}

namespace tilefall {

struct GameWorld;

// The main scene "MainScene": every menu and the play screen. The builders make the objects and
// return their parts; WireMainScene then connects them, feature by feature.
void BuildMainScene(engine::Scene& scene, GameWorld& world);

}  // namespace tilefall
