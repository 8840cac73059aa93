// The start video: the manager's group, layer, picture and buttons, and the start button, which
// waits for the video (when one is due) before the level starts.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "engine/Button.h"
#include "services/VideoPlayerManager.h"
#include "shell/StartManager.h"

namespace tilefall {

void WireVideoPlayer(MainSceneParts& p, GameWorld& world) {
    VideoPlayerParts& v = p.videoPlayer;
    VideoPlayerManager* manager = v.manager;
    manager->videoPlayerCanvasObject = v.layer;
    manager->videoPlayer_Remote = &world.config.videoPlayer;
    manager->exitBtnObject = v.close;
    manager->videoImage = v.picture;
    manager->videoArea = v.area;
    manager->contentFolder = TILEFALL_BUILD_CONTENT_DIR;
    Presses::Silent(v.surface, [manager] { manager->OnVideoClick(); });
    Presses::Click(world.audioService, v.closeButton, [manager] { manager->EndReached(); });

    StartManager* start = p.managers.start;
    start->showStartVideo = [manager](std::function<void()> action) {
        manager->showVideo(std::move(action));
    };
    AdvertGate* adverts = &world.adverts;
    start->resetInterstitialTime = [adverts] { adverts->ResetInterstitialTime(); };
}

}  // namespace tilefall
