/*
 * Plays the sharing flow in a headless game and copies the resulting picture out. The order
 * matters: the scratch folder is set before the press, and game time runs after the event and
 * after the tap so that each can take effect.
 */
#include "app/ShareShot.h"

#include <system_error>

#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "engine/GameObject.h"
#include "services/InstagramManager.h"

namespace tilefall {

bool ShareShot::Share(HeadlessGame& game, const std::filesystem::path& scratch,
                      const std::filesystem::path& file) {
    engine::GameObject* services = game.Find("Services");
    auto* sharing = services ? services->GetComponent<InstagramManager>() : nullptr;
    if (!sharing) return false;
    std::error_code ec;
    std::filesystem::create_directories(scratch, ec);
    sharing->persistentDataPath = scratch;
    game.world().events.enableInstagramBtn.Raise();
    game.RunFor(0.6);
    engine::GameObject* button = game.Find("ShareButton");
    if (!button || !button->activeInHierarchy()) return false;
    game.Tap(button);
    game.RunFor(0.8);
    const std::filesystem::path captured = scratch / "screenshot.png";
    // Requires the path recorded by the component, so a file merely lying in the folder does not
    // count.
    if (sharing->screenShotPath != captured.string()) return false;
    return std::filesystem::copy_file(captured, file, std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace tilefall
