/*
 * Holds the promotional video group as plain data; a default-made record has the video and its
 * exit button off and both addresses empty.
 */
#pragma once
// Configuration record: values of the promotional video group.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tilefall {

struct VideoPlayer_Remote {
    bool videoPlayerActive = false;
    std::string videoPlayerURL;
    int videoPlayerVersion = 0;
    bool videoPlayerExitBtn = false;
    int videoPlayerExitBtnAfterSeconds = 0;
    std::string videoPlayerOnClickURL;
};

void to_json(nlohmann::ordered_json& j, const VideoPlayer_Remote& value);
void from_json(const nlohmann::ordered_json& j, VideoPlayer_Remote& value);

}  // namespace tilefall
