// Reduced motion: the settings switch sets the engine's motion style, now and on every change.
#include "app/GameWorld.h"
#include "app/MainSceneWiring.h"
#include "engine/Engine.h"

namespace tilefall {

void WireMotion(MainSceneParts& /*parts*/, GameWorld& world) {
    AccessibilityOptions& options = world.accessibility;
    auto apply = [&options] { engine::Engine::Instance().motion().SetReduced(options.reducedMotion()); };
    apply();
    // One listener for the world, however often its scene is built.
    if (world.motionListener >= 0) options.changed.RemoveListener(world.motionListener);
    world.motionListener = options.changed.AddListener(apply);
}

}  // namespace tilefall
