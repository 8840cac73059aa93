#pragma once
// The desktop's notification service (org.freedesktop.Notifications) on the session bus, through
// sd-bus. Without a session bus or the service, Show answers false at once.
#include "platform/NotificationPopup.h"

namespace platform {

class DbusNotificationPopup final : public NotificationPopup {
  public:
    bool Show(const NotificationRequest& request) override;
};

}  // namespace platform
