#pragma once
// Configuration record: values of the level sheet version group.
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace tilefall {

struct UpdateSheet_Remote {
    int version = 0;
    std::vector<int> levels;
};

void to_json(nlohmann::ordered_json& j, const UpdateSheet_Remote& value);
void from_json(const nlohmann::ordered_json& j, UpdateSheet_Remote& value);

}  // namespace tilefall
