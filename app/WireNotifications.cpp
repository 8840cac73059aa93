// The reminders: the LocalNotification group, the board's last visible words, the daily button's
// rest countdown and the session's notification facility.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "core/config/RemoteConfigRegistry.h"
#include "services/LocalNotificationManager.h"
#include "services/OtherLocalNotifications.h"

namespace tilefall {

void WireNotifications(MainSceneParts& p, GameWorld& world) {
    LocalNotificationManager* m = p.services.notifications;
    m->localNotif_data = &world.config.localNotification;
    m->lastVisibleWord = &world.lastVisibleWord;
    m->notifications = world.notifications.get();
    OtherLocalNotifications* other = p.services.otherNotifications;
    other->dailyGameBtn_script = p.daily.button.btn;
    other->localNotification_data = &world.config.localNotification;
}

}  // namespace tilefall
