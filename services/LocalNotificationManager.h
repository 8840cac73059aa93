#pragma once
// The reminders that bring the player back. Each time the game goes to the background or quits,
// the whole schedule is built again from configuration and the last visible words: the retention
// series from the day's start time, and the daily-game notice. It replaces the schedule handed to
// the notification facility before, so reminders never pile up. While the game runs, reminders
// that fall due are shown (checked once a second).
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/Component.h"
#include "platform/NotificationRequest.h"

namespace platform {
class LocalNotifications;
}

namespace tilefall {

class LocalNotification_RemoteConfigData;
class OtherLocalNotifications;

class LocalNotificationManager : public engine::Component {
  public:
    // One prepared request.
    struct NotificationContent {
        std::string title;
        std::string body;
        std::map<std::string, std::string> userInfo;
        std::string smallIcon;
        std::string largeIcon;
    };

    static constexpr const char* kLastVisibleWordKey = "_lastVisibleWord";
    static constexpr const char* kWordMark = "010";

    OtherLocalNotifications* otherLocalNotifications_script = nullptr;
    const LocalNotification_RemoteConfigData* localNotif_data = nullptr;
    std::string categoryName = "Messages/";
    std::string languageName;
    // The stack board's last visible word per language ("empty": none could be read).
    const std::map<std::string, std::string>* lastVisibleWord = nullptr;
    platform::LocalNotifications* notifications = nullptr;
    // The drawn minute, 0 to range - 1 (the ordinary random source unless a test says otherwise).
    std::function<int(int range)> drawMinute;
    // The local time now (the device's clock unless a test says otherwise).
    std::function<DateTime()> now;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Update() override;

    // Builds the whole schedule and hands it over, replacing the one before.
    void SetNotification_ScheduleRetuntion();
    // Adds one request to the schedule being built.
    void ScheduleLocalNotification_Date(std::string title, std::string body, const DateTime& date);

    // The start of the retention series: today's `startClock` hour at `minute` (with the current
    // seconds), moved to the next day when the start hour is at most `startDiff_tillClock` hours ahead.
    static DateTime StartTime(const DateTime& now, int startClock, int minute, int startDiff_tillClock);
    // The stored last visible word of a language ("" when none).
    static std::string StoredWord(const std::string& language);

  private:
    void SaveLastVisibleWords();
    int DrawMinute(int range) const;
    DateTime Now() const;

    std::vector<platform::NotificationRequest> building_;
    double sinceCheck_ = 0;
    mutable std::mt19937 random_{std::random_device{}()};
};

}  // namespace tilefall
