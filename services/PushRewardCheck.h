#pragma once
// What a push message may give: its "coin" reward only when the message carries our server's
// signature ("sig", see platform/PushSignature), read as a whole number and capped; its "url" only
// when it is an https link to one of the configured hosts. Anything else is refused with a line.
#include <map>
#include <string>

#include "platform/BackendSettings.h"

namespace tilefall {

class PushRewardCheck {
  public:
    using Data = std::map<std::string, std::string>;

    // Coins to pay for the message: 0 without a valid signature or a readable amount.
    static int Coins(const Data& data, const platform::BackendSettings& settings);
    // The link to open, or empty.
    static std::string Link(const Data& data, const platform::BackendSettings& settings);
    // An amount written as 1 to 9 digits; -1 for anything else.
    static int ParseAmount(const std::string& text);
};

}  // namespace tilefall
