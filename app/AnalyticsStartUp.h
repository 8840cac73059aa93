#pragma once
// The analytics components that live for the whole process: the object "Analytics" of the
// loading scene with the start events (`ZorvoSegment`, handed the player's extra information by
// the main scene's `StartUp`), the player segments (`Segment`) and the second sink's start
// (`GameAnalyticsManager`). The first copy keeps itself across scene loads; later copies remove
// themselves.
namespace engine {
class Scene;
}

namespace tilefall {

struct GameWorld;

class AnalyticsStartUp {
  public:
    // Tag of this build variant, reported as the "appTag" user property.
    static constexpr const char* kAppTag = "android_g";

    static void Build(engine::Scene& scene, GameWorld& world);
};

}  // namespace tilefall
