/*
 * Creates the "Analytics" object with its three components and points them at the sinks, event
 * source and instance slots held in GameWorld.
 */
#include "app/AnalyticsStartUp.h"

#include "app/GameWorld.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "services/GameAnalyticsManager.h"
#include "services/Segment.h"
#include "services/ZorvoSegment.h"

namespace tilefall {

void AnalyticsStartUp::Build(engine::Scene& scene, GameWorld& world) {
    // The event source gets its own sinks before a component is handed it. All these links are
    // addresses of members of `world`, which must therefore outlive the components.
    world.zorvoEvents.analytics = &world.analytics;
    world.zorvoEvents.services = &world.firebase;
    engine::GameObject* object = scene.CreateObject("Analytics");
    auto* second = object->AddComponent<GameAnalyticsManager>();
    second->analytics = &world.analytics;
    auto* zorvo = object->AddComponent<ZorvoSegment>();
    zorvo->appTag = AppEnum::android_g;
    zorvo->outsideStart = true;
    zorvo->events = &world.zorvoEvents;
    zorvo->liveInstance = &world.zorvoSegment;
    auto* segment = object->AddComponent<Segment>();
    segment->appTag = kAppTag;
    segment->analytics = &world.analytics;
    segment->liveInstance = &world.segment;
}

}  // namespace tilefall
