// The desktop's reminders: the schedule kept in the data folder, and reminders shown when due.
#include "platform/DesktopNotifications.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/Log.h"
#include "tests/support/TempDir.h"

namespace platform {
namespace {

using Clock = std::chrono::system_clock;

// The cast cuts due down to whole seconds, so a request made for the present moment is not due
// slightly later. The text in at is the same for each request and unrelated to due, so the tests
// depend on due alone.
NotificationRequest Request(const std::string& title, Clock::time_point due) {
    NotificationRequest r;
    r.title = title;
    r.body = title + " body";
    r.due = std::chrono::time_point_cast<std::chrono::seconds>(due);
    r.at = "2026-12-25T20:07:00+00:00";
    r.userInfo = {{"coin", "440"}};
    return r;
}

// Stands in for the desktop's service. It notes the title even when it answers false, and that
// answer tells DesktopNotifications whether the popup appeared.
class RecordingPopup final : public NotificationPopup {
  public:
    bool Show(const NotificationRequest& request) override {
        shown.push_back(request.title);
        return answer;
    }
    std::vector<std::string> shown;
    bool answer = true;
};

TEST(DesktopNotificationsTest, DueRemindersAreShownOnceAndLeaveTheKeptSchedule) {
    tilefall::test::TempDir folder;
    const Clock::time_point now = Clock::now();
    {
        // The inner scope destroys this object, so the one below can know the two reminders only
        // from the file.
        DesktopNotifications n(folder.path());
        n.ReplaceSchedule(
            {Request("soon", now + std::chrono::hours(1)), Request("later", now + std::chrono::hours(30))});
    }
    // A later start reads what was left; nothing is due yet.
    DesktopNotifications n(folder.path());
    // Shared ownership lets the test read shown and change answer after handing the popup over.
    auto popup = std::make_shared<RecordingPopup>();
    n.SetPopup(popup);
    ASSERT_EQ(n.Pending().size(), 2u);
    EXPECT_EQ(n.Pending()[1].userInfo.at("coin"), "440");
    EXPECT_EQ(n.ShowDue(now), 0);

    // Two hours on, the reminder due after one hour is shown and the one due after thirty is not.
    // Asking again for the same moment gives 0, because a shown reminder has left the schedule.
    EXPECT_EQ(n.ShowDue(now + std::chrono::hours(2)), 1);
    EXPECT_EQ(popup->shown, std::vector<std::string>{"soon"});
    EXPECT_EQ(n.ShowDue(now + std::chrono::hours(2)), 0);
    // Reads the file itself, since a reminder removed only from memory would be shown again at the
    // next start.
    const auto kept = DesktopNotifications::ReadFile(folder.path() / DesktopNotifications::kFileName);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].title, "later");

    // Without the desktop's service the reminder is one information line.
    popup->answer = false;
    engine::LogCapture log;
    // The refused popup still counts as 1 and leaves the schedule, so the reminder is not tried
    // again later.
    EXPECT_EQ(n.ShowDue(now + std::chrono::hours(31)), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "notification: later | later body"));
    EXPECT_TRUE(DesktopNotifications::ReadFile(folder.path() / DesktopNotifications::kFileName).empty());
}

TEST(DesktopNotificationsTest, AnUnreadableFileCountsAsNoScheduleWithAWarning) {
    tilefall::test::TempDir folder;
    // The JSON stops in the middle of an entry, as after an interrupted write.
    std::ofstream(folder.path() / DesktopNotifications::kFileName) << "{\"pending\": [{\"at\": 3";
    // Has to come before the object, whose constructor reads the file and logs the warning.
    engine::LogCapture log;
    DesktopNotifications n(folder.path());
    EXPECT_TRUE(n.Pending().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "notifications: cannot read"));
    // A new schedule replaces the broken file, so the next start can read it again.
    n.ReplaceSchedule({Request("next", Clock::now())});
    EXPECT_EQ(DesktopNotifications::ReadFile(folder.path() / DesktopNotifications::kFileName).size(), 1u);
}

}  // namespace
}  // namespace platform
