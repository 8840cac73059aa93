/*
 * Builds the daily-game notice and passes it to the caller's action, provided that configuration
 * and the daily game both allow it; otherwise the action is not called.
 */
#include "services/OtherLocalNotifications.h"

#include "core/config/LocalNotification_RemoteConfigData.h"
#include "daily/DailyGameBtn.h"
#include "platform/LocalizationManager.h"

namespace tilefall {

void OtherLocalNotifications::OtherNotif_Set(const SetAction& setAction) {
    DailyGameNotif_Set(setAction);
}

void OtherLocalNotifications::DailyGameNotif_Set(const SetAction& setAction) {
    if (!localNotification_data || !localNotification_data->DailyGameNotif_Activation()) return;
    if (!dailyGameBtn_script || !dailyGameBtn_script->Notif_Availability()) return;
    const auto& texts = platform::LocalizationManager::Current();
    LocalNotifClass notice;
    notice.title = texts.GetTranslation(dailyGameString_title, false);
    notice.content = texts.GetTranslation(dailyGameString_content, false);
    // The span counts in seconds from now: at 10:00:00, a span of 3600 dates the notice 11:00:00.
    notice.date = (now ? now() : DateTime::Now()).AddSeconds(dailyGameBtn_script->Notif_Span());
    if (setAction) setAction(notice);
}

}  // namespace tilefall
