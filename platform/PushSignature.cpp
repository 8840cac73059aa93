/*
 * Rebuilds the signed text from a message's data and has the network module check it against the
 * "sig" entry.
 */
#include "platform/PushSignature.h"

#include <nlohmann/json.hpp>

#include "platform/NetModule.h"

namespace platform {

std::string PushSignature::SignedText(const Data& data) {
    Data rest = data;
    rest.erase("sig");
    return nlohmann::json(rest).dump();
}

bool PushSignature::Verify(const Data& data, const std::string& publicKeyBase64) {
    auto sig = data.find("sig");
    // An unsigned message is refused without loading the module.
    if (sig == data.end()) return false;
    return NetModule::Game().Verify(publicKeyBase64, sig->second, SignedText(data));
}

}  // namespace platform
