// Analytics in the main scene: the start-up component hands the player's extra information to
// the live start-events component, and the interface language of this main scene (built again
// after a change of language) becomes the segments' "language" user property; a rewarded advert
// that paid is counted in the advert-watching segment.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "economy/PlayerInfo.h"
#include "engine/Log.h"
#include "platform/LocalizationManager.h"
#include "services/Segment.h"
#include "services/ZorvoSegment.h"
#include "shell/StartUp.h"

namespace tilefall {

void WireAnalytics(MainSceneParts& p, GameWorld& world) {
    StartUp* startUp = p.managers.startUp;
    startUp->playerInfo = [] { return PlayerInfo().ExtraInfo(); };
    engine::Ref<ZorvoSegment>* live = &world.zorvoSegment;
    engine::Ref<Segment>* segment = &world.segment;
    startUp->startEvents = [live, segment](const std::string& extraInfo) {
        if (Segment* s = segment->get())
            s->SetApp_language(platform::LocalizationManager::Current().CurrentLanguage());
        if (ZorvoSegment* zorvo = live->get()) {
            zorvo->StartEvents(extraInfo);
        } else {
            engine::Log::Warning(
                "StartUp: no analytics start events in this game; the app-open event is not sent");
        }
    };
    // A rewarded advert that paid counts toward the player's advert-watching segment.
    world.adverts.onRewardPaid = [segment] {
        if (Segment* s = segment->get()) s->SegmentControll(Segment::SegmentEnum::adWatch, 0);
    };
}

}  // namespace tilefall
