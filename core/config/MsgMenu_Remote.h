#pragma once
// Configuration record: values of the message menu group.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tilefall {

struct MsgMenu_Remote {
    std::string titleKey;
    std::string contentKey;
    std::string btnKey;
    int inviteReward = 0;
};

void to_json(nlohmann::ordered_json& j, const MsgMenu_Remote& value);
void from_json(const nlohmann::ordered_json& j, MsgMenu_Remote& value);

}  // namespace tilefall
