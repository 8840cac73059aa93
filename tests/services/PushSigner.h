/*
 * Makes a fresh Ed25519 key pair on construction; Sign and PublicKey both use it, so a message and
 * the public key that checks it must come from the same object.
 */
#pragma once
// Signs push messages the way our server does (Ed25519 over the map's JSON text without "sig"),
// with a key made for the test.
#include <openssl/evp.h>

#include <map>
#include <memory>
#include <string>

#include "platform/PushSignature.h"

namespace tilefall::test {

class PushSigner {
  public:
    PushSigner() {
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
        EVP_PKEY* made = nullptr;
        // key_ takes ownership of the generated key and stays null if either step fails.
        if (ctx && EVP_PKEY_keygen_init(ctx.get()) == 1 && EVP_PKEY_keygen(ctx.get(), &made) == 1)
            key_.reset(made);
    }

    std::string PublicKey() const {
        unsigned char pub[32];
        std::size_t length = sizeof pub;
        EVP_PKEY_get_raw_public_key(key_.get(), pub, &length);
        return Base64(pub, length);
    }

    std::map<std::string, std::string> Sign(std::map<std::string, std::string> data) const {
        const std::string text = platform::PushSignature::SignedText(data);
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        unsigned char sig[64];
        std::size_t length = sizeof sig;
        // Ed25519 hashes internally, so no digest is named and the text is signed in one call.
        EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get());
        EVP_DigestSign(ctx.get(), sig, &length, reinterpret_cast<const unsigned char*>(text.data()),
                       text.size());
        // data is a by-value copy: the caller's map is unchanged, and a sig already in it is
        // replaced.
        data["sig"] = Base64(sig, length);
        return data;
    }

  private:
    static std::string Base64(const unsigned char* bytes, std::size_t length) {
        // Four characters per three bytes, rounded up: 32 key bytes give 44, 64 signature bytes
        // give 88.
        std::string out(4 * ((length + 2) / 3), '\0');
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(length));
        return out;
    }
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{nullptr, EVP_PKEY_free};
};

}  // namespace tilefall::test
