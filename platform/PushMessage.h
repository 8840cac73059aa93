#pragma once
// One push message: who sent it and its data map ("title", "content", "btn", "coin", "url"...).
#include <map>
#include <string>

namespace platform {

struct PushMessage {
    // Identifies the message so that it is delivered once; empty: identified by its contents.
    std::string id;
    std::string from;
    std::map<std::string, std::string> data;
};

}  // namespace platform
