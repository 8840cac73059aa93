#pragma once
// The data map of the last non-empty push message, kept for the message menu (MsgMenu.pushReward),
// which offers it from the main menu's pop-up queue. One per process, in FirebaseServices.
#include <map>
#include <optional>
#include <string>

namespace tilefall {

class PushRewardHolder {
  public:
    using Data = std::map<std::string, std::string>;

    // Replaced by each non-empty message; empty until the first.
    std::optional<Data> pushReward;
};

}  // namespace tilefall
