#pragma once
// The local-notification facility: the game hands over its whole pending schedule at once (it
// replaces the one before), and the facility shows each reminder when it is due.
#include <chrono>
#include <vector>

#include "platform/NotificationRequest.h"

namespace platform {

class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    // The reminders still to come, in the order they were handed over.
    virtual void ReplaceSchedule(std::vector<NotificationRequest> schedule) = 0;
    virtual const std::vector<NotificationRequest>& Pending() const = 0;
    // Shows every reminder due at `now` and takes it off the schedule; the number shown.
    virtual int ShowDue(std::chrono::system_clock::time_point now) = 0;
};

}  // namespace platform
