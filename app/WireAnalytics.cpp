// Analytics in the main scene: the start-up component hands the player's extra information to
// the live start-events component.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "economy/PlayerInfo.h"
#include "engine/Log.h"
#include "services/ZorvoSegment.h"
#include "shell/StartUp.h"

namespace tilefall {

void WireAnalytics(MainSceneParts& p, GameWorld& world) {
    StartUp* startUp = p.managers.startUp;
    startUp->playerInfo = [] { return PlayerInfo().ExtraInfo(); };
    engine::Ref<ZorvoSegment>* live = &world.zorvoSegment;
    startUp->startEvents = [live](const std::string& extraInfo) {
        if (ZorvoSegment* zorvo = live->get()) {
            zorvo->StartEvents(extraInfo);
        } else {
            engine::Log::Warning(
                "StartUp: no analytics start events in this game; the app-open event is not sent");
        }
    };
}

}  // namespace tilefall
