#pragma once
// Builds the loading scene shown at launch: the background colour, the game's name as letter
// tiles in the upper third, and the progress bar.
namespace engine {
class Scene;
}

namespace tilefall {

inline constexpr const char* kLoadingSceneName = "LoadingScene";

void BuildLoadingScene(engine::Scene& scene);

}  // namespace tilefall
