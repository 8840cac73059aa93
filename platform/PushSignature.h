#pragma once
// Checks that a push message's data was signed by our server: "sig" is base64 of an Ed25519
// signature over the JSON text of the map without "sig" (sorted keys, compact), verified with
// the server's public key (base64 of the raw 32 bytes). The check runs in the network module;
// without it every message is refused.
#include <map>
#include <string>

namespace platform {

class PushSignature {
  public:
    using Data = std::map<std::string, std::string>;

    static bool Verify(const Data& data, const std::string& publicKeyBase64);
    // The text that is signed: the map without "sig".
    static std::string SignedText(const Data& data);
};

}  // namespace platform
