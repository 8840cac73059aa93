#pragma once
// The data map of the last non-empty push message, kept for the message menu (MsgMenu.pushReward),
// which offers it from the main menu's pop-up queue.
#include <map>
#include <optional>
#include <string>

namespace tilefall {

class PushRewardHolder {
  public:
    using Data = std::map<std::string, std::string>;

    static std::optional<Data>& pushReward() {
        static std::optional<Data> reward;
        return reward;
    }
};

}  // namespace tilefall
