#pragma once
// Checks that a push message's data was signed by our server: "sig" is base64 of an Ed25519
// signature over the JSON text of the map without "sig" (sorted keys, compact), verified with
// the server's public key (base64 of the raw 32 bytes).
#include <map>
#include <string>

namespace platform {

class PushSignature {
  public:
    using Data = std::map<std::string, std::string>;

    static bool Verify(const Data& data, const std::string& publicKeyBase64);
    // The text that is signed: the map without "sig".
    static std::string SignedText(const Data& data);
    // Standard base64 (padding required); false for anything else.
    static bool DecodeBase64(const std::string& text, std::string& bytes);
};

}  // namespace platform
