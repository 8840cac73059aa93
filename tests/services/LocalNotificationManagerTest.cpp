// The reminder schedule as the game hands it over when it goes to the background or quits.
#include "services/LocalNotificationManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "core/StoredDate.h"
#include "core/config/LocalNotification_RemoteConfigData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "platform/DesktopNotifications.h"
#include "platform/LocalizationManager.h"
#include "tests/support/ServiceSlots.h"
#include "tests/support/TempDir.h"

namespace tilefall {
namespace {

// Two languages for three pairs of texts. The first message holds the mark 010, which gives way to
// a word; the plain one has no mark and so needs no word.
constexpr const char* kMessages =
    "Term,English,Arabic\n"
    "first_title,Come back,Ar title\n"
    "first_content,Can you find 010?,Find 010 now\n"
    "plain_title,Plain,Ar plain\n"
    "plain_content,A new level waits.,Ar body\n"
    "empty_title,Word break,Ar break\n"
    "empty_content,Fresh letters wait.,Ar fresh\n";

// Sets up a manager with everything it depends on in the test's hands: the time, the drawn minute,
// the last words and the folder the schedule is written to.
class LocalNotificationManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto texts = std::make_shared<platform::LocalizationManager>();
        ASSERT_TRUE(texts->Source().LoadText(kMessages, "Messages", "Messages"));
        // The RTL row says yes for Arabic, which the right-to-left test relies on.
        ASSERT_TRUE(texts->Source().LoadText("Term,English,Arabic\nRTL,no,yes\n", "UISheet", "UISheet"));
        platform::LocalizationManager::SetCurrent(texts);
        Configure(20, 2);
        engine::GameObject* o = engine.scenes().GetActiveScene().CreateObject("Notifications");
        manager = o->AddComponent<LocalNotificationManager>();
        manager->localNotif_data = &config;
        manager->lastVisibleWord = &lastWords;
        manager->notifications = facility.get();
        // A fixed draw instead of a random one, so a start hour of 20 gives 20:07 in every run.
        manager->drawMinute = [](int) { return 7; };
        // Reads the fixture's field at each call, so a test moves the time by assigning `now`.
        manager->now = [this] { return now; };
        engine.Step(1.0 / 60);
    }

    // Builds the remote configuration with two messages. The delay counts in hours from the start
    // of the series, so 24 puts the second message one day after the first.
    void Configure(int startClock, int startDiff) {
        config.UpdateFromText(
            R"({"startClock": )" + std::to_string(startClock) +
            R"(, "minuteRange": 30, "startDiff_tillClock": )" + std::to_string(startDiff) +
            R"(, "wordHelpEmpty_title": "empty_title", "wordHelpEmpty_content": "empty_content",
                                 "notifKeys": [{"title": "first_title", "content": "first_content", "delay": 0},
                                               {"title": "plain_title", "content": "plain_content", "delay": 24}],
                                 "DailyGameNotif_Activation": true})");
    }

    const platform::NotificationRequest& Pending(std::size_t i) { return facility->Pending().at(i); }

    test::ServiceSlots slots;
    test::TempDir folder;
    LocalNotification_RemoteConfigData config{"LocalNotification", "localnotification_config"};
    std::map<std::string, std::string> lastWords;
    std::shared_ptr<platform::DesktopNotifications> facility =
        std::make_shared<platform::DesktopNotifications>(folder.path());
    DateTime now = DateTime::FromParts(2026, 12, 24, 17, 30, 15);
    // Declared after the config, the words and the time, so it is destroyed before them: the
    // manager living in its scene holds plain pointers to these and must not outlive them.
    engine::Engine engine;
    LocalNotificationManager* manager = nullptr;
};

TEST_F(LocalNotificationManagerTest, TheSeriesStartsTodayOnlyWhenTheStartHourIsFarEnoughAhead) {
    struct Case {
        int hour, minute;
        DateTime start;
    };
    // startClock 20, startDiff_tillClock 2, drawn minute 7; the seconds of "now" stay.
    const Case cases[] = {
        {17, 30, DateTime::FromParts(2026, 12, 24, 20, 7, 15)},  // three hours ahead: today
        {18, 30, DateTime::FromParts(2026, 12, 25, 20, 7, 15)},  // two hours ahead: tomorrow
        {21, 0, DateTime::FromParts(2026, 12, 25, 20, 7, 15)},   // passed: tomorrow
    };
    for (const Case& c : cases) {
        // The same manager schedules three times in a row, and the count of two below shows that
        // each schedule replaces the one before.
        now = DateTime::FromParts(2026, 12, 24, c.hour, c.minute, 15);
        manager->OnApplicationPause(true);
        ASSERT_EQ(facility->Pending().size(), 2u);
        EXPECT_EQ(Pending(0).at, StoredDate::Write(c.start)) << c.hour << ":" << c.minute;
        // The second message follows its own series, so a start moved to tomorrow moves it as
        // well.
        EXPECT_EQ(Pending(1).at, StoredDate::Write(c.start.AddHours(24))) << c.hour << ":" << c.minute;
    }
}

TEST_F(LocalNotificationManagerTest,
       TheLastVisibleWordStandsQuotedForTheMarkOrTheEmptyPairReplacesTheMessage) {
    // No word known: the message that wants one gives way to the empty pair; the other stays.
    manager->OnApplicationQuit();
    EXPECT_EQ(Pending(0).title, "Word break");
    EXPECT_EQ(Pending(0).body, "Fresh letters wait.");
    EXPECT_EQ(Pending(1).body, "A new level waits.");

    lastWords["English"] = "apple";
    manager->OnApplicationPause(true);
    EXPECT_EQ(Pending(0).title, "Come back");
    // The mark is replaced by the word with quotation marks around it: 010 becomes "apple", quotes
    // included.
    EXPECT_EQ(Pending(0).body, "Can you find \"apple\"?");
    // The word is also stored under a key that begins with the language, so each language keeps
    // its own.
    EXPECT_EQ(engine::Preferences::Current().GetString("English_lastVisibleWord"), "apple");
    EXPECT_EQ(Pending(0).userInfo.at("coin"), "440");
    EXPECT_EQ(Pending(0).smallIcon, "icon_small");
    EXPECT_EQ(Pending(0).largeIcon, "icon");

    // A board with no readable word clears the stored word.
    lastWords["English"] = "empty";
    manager->OnApplicationPause(true);
    EXPECT_EQ(engine::Preferences::Current().GetString("English_lastVisibleWord"), "");
    EXPECT_EQ(Pending(0).title, "Word break");
}

TEST_F(LocalNotificationManagerTest, RightToLeftTheQuotedWordIsHandedOverInReadingOrder) {
    // The language selects both the text column and the entry of lastWords, so the word is set
    // under "Arabic".
    ASSERT_TRUE(platform::LocalizationManager::Current().SetCurrentLanguage("Arabic"));
    lastWords["Arabic"] = "\xD8\xAC\xD8\xA8";  // the board's display order: "ج" then "ب"
    manager->OnApplicationPause(true);
    // The letters are turned round as whole characters: each takes two bytes in UTF-8, and
    // reversing single bytes would break them.
    EXPECT_EQ(Pending(0).body, "Find \"\xD8\xA8\xD8\xAC\" now");
}

// The first schedule, made at 17:30, starts the same evening. Five hours later it is 22:30 and
// quitting makes a new one. Finding two entries in the file, not four, shows that the old series
// is gone from disk as well as from memory.
TEST_F(LocalNotificationManagerTest, ASecondScheduleReplacesTheFirstOnDiskToo) {
    lastWords["English"] = "apple";
    manager->OnApplicationPause(true);
    now = now.AddHours(5);
    manager->OnApplicationPause(false);  // coming back prepares nothing
    manager->OnApplicationQuit();
    ASSERT_EQ(facility->Pending().size(), 2u);
    const auto kept = platform::DesktopNotifications::ReadFile(folder.path() / "notifications.json");
    ASSERT_EQ(kept.size(), 2u);
    // 22:30 is past the start hour: the second schedule starts tomorrow.
    EXPECT_EQ(kept[0].at, StoredDate::Write(DateTime::FromParts(2026, 12, 25, 20, 7, 15)));
    EXPECT_EQ(kept[0].body, "Can you find \"apple\"?");
}

TEST_F(LocalNotificationManagerTest, AnEmptySeriesSchedulesNothing) {
    // Replaces the two messages from SetUp with an empty list, so going to the background has
    // nothing to hand over.
    config.UpdateFromText(R"({"notifKeys": []})");
    manager->OnApplicationPause(true);
    EXPECT_TRUE(facility->Pending().empty());
}

}  // namespace
}  // namespace tilefall
