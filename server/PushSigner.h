#pragma once
// Signs push messages with the server's Ed25519 key (OpenSSL EVP). A message is a JSON object of
// texts; its "sig" is base64 of the signature over the compact, key-sorted dump of the message
// without "sig". The game holds only the public key.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

struct evp_pkey_st;

namespace tilefall::server {

class PushSigner {
  public:
    // Reads the PEM private key; throws when it cannot.
    explicit PushSigner(const std::filesystem::path& keyFile);
    ~PushSigner();
    PushSigner(const PushSigner&) = delete;
    PushSigner& operator=(const PushSigner&) = delete;

    // The message with "sig" added (any old "sig" replaced). Throws std::invalid_argument unless
    // the message is an object of texts.
    nlohmann::json Sign(nlohmann::json message) const;

    // Writes a new key to dir/push_key.pem (mode 0600, never over an existing file) and answers
    // the public key as base64 of its raw 32 bytes.
    static std::string GenerateKey(const std::filesystem::path& dir);
    static bool Verify(const nlohmann::json& message, const std::string& publicKeyBase64);
    static std::string Base64(const unsigned char* data, std::size_t size);
    static std::string Unbase64(const std::string& text);

  private:
    evp_pkey_st* key_ = nullptr;
};

}  // namespace tilefall::server
