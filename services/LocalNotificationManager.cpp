/*
 * Plans the player's notices for the time away and shows due ones while the game runs. Each pause
 * or quit rebuilds the whole schedule: the last words are stored, a start time is worked out, and
 * the configured and other notices gather in building_, which then replaces the old schedule in
 * one go. Update separately asks for due notices about once a second.
 */
#include "services/LocalNotificationManager.h"

#include <chrono>

#include "core/StoredDate.h"
#include "core/config/LocalNotification_RemoteConfigData.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "level/I2Helper.h"
#include "platform/LocalNotifications.h"
#include "platform/LocalizationManager.h"
#include "services/OtherLocalNotifications.h"

namespace tilefall {

namespace {

constexpr double kCheckSeconds = 1.0;

// The code points of a UTF-8 text in the opposite order.
std::string ReverseCodePoints(const std::string& text) {
    std::string reversed;
    reversed.reserve(text.size());
    std::size_t end = text.size();
    while (end > 0) {
        // Steps back over UTF-8 continuation bytes (top bits 10) to the character's first byte, so
        // its bytes stay in order: "aé", bytes 61 C3 A9, becomes C3 A9 61.
        std::size_t start = end - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        reversed.append(text, start, end - start);
        end = start;
    }
    return reversed;
}

void ReplaceAll(std::string& text, const std::string& mark, const std::string& with) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

std::string Translate(const std::string& term) {
    // Logical order: the facility lays the text out itself.
    return platform::LocalizationManager::Current().GetTranslation(term, false);
}

}  // namespace

void LocalNotificationManager::OnApplicationPause(bool paused) {
    // Returning to the game changes nothing; only leaving it rebuilds the schedule.
    if (paused) SetNotification_ScheduleRetuntion();
}

void LocalNotificationManager::OnApplicationQuit() {
    SetNotification_ScheduleRetuntion();
}

void LocalNotificationManager::Update() {
    sinceCheck_ += engine::Time::deltaTime();
    if (sinceCheck_ < kCheckSeconds || !notifications) return;
    sinceCheck_ = 0;
    notifications->ShowDue(engine::WallClock::Current().Now());
}

// The next start at startClock and the given minute, moved a day on when that hour is
// startDiff_tillClock hours away or less. With clock 20, minute 5 and difference 3, 14:20 gives
// 20:05 today (6 hours away), while 18:20 gives 20:05 tomorrow (2 hours away). An hour already
// past counts as negative and also moves on.
DateTime LocalNotificationManager::StartTime(const DateTime& now, int startClock, int minute,
                                             int startDiff_tillClock) {
    const int hours = startClock - now.hour();
    DateTime start = now.AddHours(hours).AddMinutes(minute - now.minute());
    if (startDiff_tillClock >= hours) start = start.AddHours(24);
    return start;
}

std::string LocalNotificationManager::StoredWord(const std::string& language) {
    return engine::Preferences::Current().GetString(language + kLastVisibleWordKey, "");
}

void LocalNotificationManager::SaveLastVisibleWords() {
    auto& texts = platform::LocalizationManager::Current();
    auto& prefs = engine::Preferences::Current();
    if (lastVisibleWord)
        for (const std::string& language : texts.EnabledLanguages()) {
            const auto it = lastVisibleWord->find(language);
            // A language with no entry or an empty one keeps its stored word; the literal "empty"
            // is what clears it.
            if (it == lastVisibleWord->end() || it->second.empty()) continue;
            prefs.SetString(language + kLastVisibleWordKey, it->second == "empty" ? "" : it->second);
        }
    languageName = texts.CurrentLanguage();
}

// A range of 30 draws 0 to 29; below 2 there is nothing to draw and the minute is 1.
int LocalNotificationManager::DrawMinute(int range) const {
    if (range < 2) return 1;
    if (drawMinute) return drawMinute(range);
    return std::uniform_int_distribution<int>(0, range - 1)(random_);
}

DateTime LocalNotificationManager::Now() const {
    return now ? now() : DateTime::Now();
}

void LocalNotificationManager::SetNotification_ScheduleRetuntion() {
    if (!localNotif_data || !notifications) return;
    // Must run first: it also sets languageName, which the StoredWord lookups below use.
    SaveLastVisibleWords();
    building_.clear();
    const LocalNotification_Remote& c = localNotif_data->data();
    // One minute is drawn for the whole schedule, so the entries below keep their exact distances
    // in hours from this start.
    const DateTime start = StartTime(Now(), c.startClock, DrawMinute(c.minuteRange), c.startDiff_tillClock);
    const bool noWord = StoredWord(languageName).empty();
    for (const localNotifClass& entry : c.notifKeys) {
        std::string title = Translate(categoryName + entry.title);
        std::string body = Translate(categoryName + entry.content);
        // A body that needs a word while none is stored gives way, title included, to the
        // wordHelpEmpty texts; entries without the mark keep their own.
        if (body.find(kWordMark) != std::string::npos && noWord) {
            title = Translate(categoryName + c.wordHelpEmpty_title);
            body = Translate(categoryName + c.wordHelpEmpty_content);
        }
        ScheduleLocalNotification_Date(std::move(title), std::move(body), start.AddHours(entry.delay));
    }
    if (otherLocalNotifications_script)
        otherLocalNotifications_script->OtherNotif_Set([this](const LocalNotifClass& notice) {
            ScheduleLocalNotification_Date(notice.title, notice.content, notice.date);
        });
    notifications->ReplaceSchedule(std::move(building_));
    // A moved-from vector has no promised content, so it is emptied explicitly.
    building_.clear();
}

void LocalNotificationManager::ScheduleLocalNotification_Date(std::string title, std::string body,
                                                              const DateTime& date) {
    std::string word = StoredWord(languageName);
    // The board keeps its words in display order; right to left, the notice wants reading order.
    if (I2Helper::IsRTL()) word = ReverseCodePoints(word);
    ReplaceAll(body, kWordMark, "\"" + word + "\"");

    NotificationContent content{std::move(title), std::move(body), {{"coin", "440"}}, "icon_small", "icon"};
    platform::NotificationRequest request;
    request.title = std::move(content.title);
    request.body = std::move(content.body);
    request.userInfo = std::move(content.userInfo);
    request.smallIcon = std::move(content.smallIcon);
    request.largeIcon = std::move(content.largeIcon);
    // The device's clock has no time zone: the date is local, the facility wants the moment.
    const auto wallNow = engine::WallClock::Current().Now();
    // Both conversions use the same wallNow, so a date two hours ahead gives 7200 seconds and a
    // due moment exactly that far from it.
    const double ahead = date.SecondsSince(DateTime::FromSystem(wallNow));
    request.due = wallNow + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                std::chrono::duration<double>(ahead));
    request.at = StoredDate::Write(date);
    building_.push_back(std::move(request));
}

}  // namespace tilefall
