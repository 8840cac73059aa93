#include "platform/PushSignature.h"

#include <openssl/evp.h>

#include <memory>
#include <nlohmann/json.hpp>

namespace platform {

std::string PushSignature::SignedText(const Data& data) {
    Data rest = data;
    rest.erase("sig");
    return nlohmann::json(rest).dump();
}

bool PushSignature::DecodeBase64(const std::string& text, std::string& bytes) {
    if (text.empty() || text.size() % 4 != 0 || text.size() > 4096) return false;
    std::string out(text.size() / 4 * 3, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return false;
    std::size_t length = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts the padding as zero bytes.
    if (text.back() == '=') --length;
    if (text.size() >= 2 && text[text.size() - 2] == '=') --length;
    out.resize(length);
    bytes = std::move(out);
    return true;
}

bool PushSignature::Verify(const Data& data, const std::string& publicKeyBase64) {
    auto sig = data.find("sig");
    if (sig == data.end()) return false;
    std::string key;
    std::string signature;
    if (!DecodeBase64(publicKeyBase64, key) || key.size() != 32) return false;
    if (!DecodeBase64(sig->second, signature) || signature.size() != 64) return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(key.data()), key.size()),
        EVP_PKEY_free);
    if (!pkey) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    const std::string text = SignedText(data);
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(), reinterpret_cast<const unsigned char*>(text.data()),
                            text.size()) == 1;
}

}  // namespace platform
