/*
 * Makes, loads and uses an Ed25519 key for signing JSON messages. Signing and verifying both pass
 * through SignedText, so they work on the same bytes whatever order the fields arrived in. Binary
 * values travel as base64, through a pair of helpers that correct the lengths OpenSSL reports.
 * Verify needs only the public key text that GenerateKey returns, not a loaded signer.
 */
#include "server/PushSigner.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace tilefall::server {

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using ContextPtr = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Works on its own copy, so the caller's "sig" survives. The object type keeps its keys sorted:
// {"b":"1","sig":"x","a":"2"} gives {"a":"2","b":"1"}. Changing the dump format here would
// invalidate signatures made earlier.
std::string SignedText(nlohmann::json message) {
    if (!message.is_object()) throw std::invalid_argument("a push message is a JSON object");
    message.erase("sig");
    for (const auto& [key, value] : message.items()) {
        if (!value.is_string()) throw std::invalid_argument("push message field " + key + " is not a text");
    }
    return message.dump();
}

}  // namespace

PushSigner::PushSigner(const std::filesystem::path& keyFile) {
    std::FILE* file = std::fopen(keyFile.c_str(), "r");
    if (!file) throw std::runtime_error("cannot read the key " + keyFile.string());
    key_ = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    // A readable key of another type is refused as well, because the signature buffer and Verify's
    // size checks are fixed to Ed25519 lengths.
    if (!key_ || EVP_PKEY_get_id(key_) != EVP_PKEY_ED25519) {
        // Freed here because the destructor does not run after a throwing constructor; freeing
        // null does nothing.
        EVP_PKEY_free(key_);
        key_ = nullptr;
        throw std::runtime_error(keyFile.string() + " is not an Ed25519 private key");
    }
}

PushSigner::~PushSigner() {
    EVP_PKEY_free(key_);
}

// The message is taken by value, so the caller's object stays as it was.
nlohmann::json PushSigner::Sign(nlohmann::json message) const {
    std::string text = SignedText(message);
    ContextPtr context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::vector<unsigned char> signature(64);
    std::size_t size = signature.size();
    // Ed25519 hashes internally, so no digest is named and the whole text goes through a single
    // call instead of updates.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &size,
                       reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1) {
        throw std::runtime_error("signing the push message failed");
    }
    message["sig"] = Base64(signature.data(), size);
    return message;
}

std::string PushSigner::GenerateKey(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    EVP_PKEY* raw = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (!raw) throw std::runtime_error("making an Ed25519 key failed");
    KeyPtr key(raw, &EVP_PKEY_free);
    const auto path = dir / "push_key.pem";
    // O_EXCL makes the open fail when the file exists, so an earlier key cannot be overwritten.
    // The mode applies from creation, leaving no moment at which others could read the file.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) throw std::runtime_error("cannot create " + path.string() + " (it must not exist yet)");
    ::fchmod(fd, 0600);
    std::FILE* file = ::fdopen(fd, "w");
    bool written = file && PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (file) {
        // Buffered data may reach the disk only on closing, so a failed close counts as a failed
        // write. Closing the stream also closes fd, which is why fd is closed directly only when
        // fdopen failed.
        written = std::fclose(file) == 0 && written;
    } else {
        ::close(fd);
    }
    if (!written) throw std::runtime_error("writing " + path.string() + " failed");
    unsigned char publicKey[32];
    std::size_t size = sizeof publicKey;
    if (EVP_PKEY_get_raw_public_key(key.get(), publicKey, &size) != 1) {
        throw std::runtime_error("reading the public key failed");
    }
    // 32 bytes become 44 characters.
    return Base64(publicKey, size);
}

// A missing or non-text "sig", a field that is not a text, and a key or signature of the wrong
// length all answer false instead of throwing.
bool PushSigner::Verify(const nlohmann::json& message, const std::string& publicKeyBase64) {
    if (!message.is_object() || !message.contains("sig") || !message["sig"].is_string()) return false;
    std::string text;
    try {
        text = SignedText(message);
    } catch (const std::invalid_argument&) {
        return false;
    }
    std::string publicKey = Unbase64(publicKeyBase64);
    std::string signature = Unbase64(message["sig"].get<std::string>());
    // Bad base64 comes back as an empty string and is caught here, before the fixed length of 32
    // is handed to OpenSSL.
    if (publicKey.size() != 32 || signature.size() != 64) return false;
    KeyPtr key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                           reinterpret_cast<const unsigned char*>(publicKey.data()), 32),
               &EVP_PKEY_free);
    ContextPtr context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(), reinterpret_cast<const unsigned char*>(text.data()),
                            text.size()) == 1;
}

// Each group of up to three bytes gives four characters: 32 bytes make 11 groups, so 44. The
// encoder also writes a closing zero, which lands on the string's own terminator.
std::string PushSigner::Base64(const unsigned char* data, std::size_t size) {
    std::string out(4 * ((size + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(size));
    out.resize(static_cast<std::size_t>(std::max(written, 0)));
    return out;
}

// Answers an empty string when the length is not a multiple of four or the decoder rejects the
// text.
std::string PushSigner::Unbase64(const std::string& text) {
    if (text.size() % 4 != 0) return {};
    std::string out(3 * text.size() / 4, '\0');
    int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return {};
    // The decoder counts padding as zero bytes. A 64-byte signature has 88 characters ending in
    // "==", which decode to 66 bytes, so two are cut off.
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

}  // namespace tilefall::server
