#pragma once
// What one backend call came back with: the status (0 when no answer arrived), the JSON object of
// the answer (null without one) and, for a failure, the server's error name ("NotLoggedIn",
// "AlreadyRedeemed"...) or what went wrong on the way.
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

struct BackendReply {
    int status = 0;
    nlohmann::json body;
    std::string error;

    bool ok() const { return status == 200 && body.is_object(); }
    bool answered() const { return status != 0; }
};

}  // namespace platform
