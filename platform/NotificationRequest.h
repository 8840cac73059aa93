#pragma once
// One reminder for the local-notification facility: what it shows, and when.
#include <chrono>
#include <map>
#include <string>

namespace platform {

struct NotificationRequest {
    std::string title;
    std::string body;
    std::map<std::string, std::string> userInfo;
    std::string smallIcon;
    std::string largeIcon;
    // The moment it is due, and the same moment as the game writes dates (ISO 8601 with offset).
    std::chrono::system_clock::time_point due;
    std::string at;
};

}  // namespace platform
