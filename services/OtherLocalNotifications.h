#pragma once
// Notices besides the retention series: the daily game is ready again.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "services/LocalNotifClass.h"

namespace tilefall {

class DailyGameBtn;
class LocalNotification_RemoteConfigData;

class OtherLocalNotifications : public engine::Component {
  public:
    using SetAction = std::function<void(const LocalNotifClass&)>;

    DailyGameBtn* dailyGameBtn_script = nullptr;
    const LocalNotification_RemoteConfigData* localNotification_data = nullptr;
    // Term names of the daily notice.
    std::string dailyGameString_title;
    std::string dailyGameString_content;
    // The local time now (the device's clock unless a test says otherwise).
    std::function<DateTime()> now;

    void OtherNotif_Set(const SetAction& setAction);
    // Hands the daily notice to `setAction` when it is enabled and the daily rest is running.
    void DailyGameNotif_Set(const SetAction& setAction);
};

}  // namespace tilefall
