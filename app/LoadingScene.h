#pragma once
namespace engine {
class Scene;
}

namespace tilefall {

struct GameWorld;

// The loading screen: background, the game's name as tiles, the progress bar and LoadingManager.
void BuildLoadingScene(engine::Scene& scene, GameWorld& world);

}  // namespace tilefall
