#pragma once
// Shows one notification on the desktop, now. False when the desktop cannot show it.
#include "platform/NotificationRequest.h"

namespace platform {

class NotificationPopup {
  public:
    virtual ~NotificationPopup() = default;
    virtual bool Show(const NotificationRequest& request) = 0;
};

}  // namespace platform
