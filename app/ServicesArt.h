#pragma once
// The online services of the main scene: the reminders (on an always-active object) and picture
// sharing with its share button, a round bar button of the play screen beside the words pot.
#include <vector>

#include "app/BarButtonParts.h"

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace tilefall {

class HelpButtonEnable;
class InstagramManager;
class LocalNotificationManager;
class OtherLocalNotifications;
class ThemeTint;
struct GameWorld;

struct ServicesParts {
    engine::GameObject* object = nullptr;
    LocalNotificationManager* notifications = nullptr;
    OtherLocalNotifications* otherNotifications = nullptr;
    InstagramManager* sharing = nullptr;
    BarButtonParts share;
    engine::Button* sharePress = nullptr;
    HelpButtonEnable* shareVisibility = nullptr;
    std::vector<ThemeTint*> tints;
};

class ServicesArt {
  public:
    // The services' object at the scene's root, the share button in the hint bar.
    static ServicesParts Build(engine::Scene& s, engine::GameObject* hintBar, const GameWorld& world);
};

}  // namespace tilefall
