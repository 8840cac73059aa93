#pragma once
// The desktop's local notifications: the pending schedule lives in "notifications.json" in the
// data folder (written whole to a side file, then renamed over it), or only in memory without a
// folder. A reminder that is due is shown through the popup (the desktop's notification service)
// when it takes it, else as one information line; either way it leaves the schedule.
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/LocalNotifications.h"
#include "platform/NotificationPopup.h"

namespace platform {

class DesktopNotifications final : public LocalNotifications {
  public:
    static constexpr const char* kFileName = "notifications.json";

    // Reads the schedule left in `folder` (none when empty); a file it cannot read counts as no
    // schedule, with a warning line.
    explicit DesktopNotifications(std::filesystem::path folder = {});

    void ReplaceSchedule(std::vector<NotificationRequest> schedule) override;
    const std::vector<NotificationRequest>& Pending() const override { return pending_; }
    int ShowDue(std::chrono::system_clock::time_point now) override;

    // Without a popup (the default) due reminders become information lines.
    void SetPopup(std::shared_ptr<NotificationPopup> popup) { popup_ = std::move(popup); }

    // The schedule kept in a folder's file (empty when there is none or it cannot be read).
    static std::vector<NotificationRequest> ReadFile(const std::filesystem::path& file);

  private:
    void Write() const;
    void NoteEarliest();

    std::filesystem::path file_;
    std::vector<NotificationRequest> pending_;
    std::optional<std::chrono::system_clock::time_point> earliest_;
    std::shared_ptr<NotificationPopup> popup_;
};

}  // namespace platform
