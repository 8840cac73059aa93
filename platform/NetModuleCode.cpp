// The network module (tilefall-net.so): cpp-httplib and OpenSSL are linked here only, so the game
// loads them on its first request or signature check and not at start. See platform/NetEntries.h.
#include <httplib.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/NetEntries.h"

namespace platform {

namespace {

// Standard base64 (padding required); false for anything else.
bool DecodeBase64(const char* text, std::string& bytes) {
    const std::size_t size = std::strlen(text);
    // Base64 comes in groups of four characters; the upper bound also keeps the cast to int below
    // in range.
    if (size == 0 || size % 4 != 0 || size > 4096) return false;
    // Four characters give three bytes, so a 44-character key needs room for 33 before the padding
    // is taken off.
    std::string out(size / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text), static_cast<int>(size));
    if (n < 0) return false;
    std::size_t length = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts the padding as zero bytes.
    if (text[size - 1] == '=') --length;
    // A key ends in one "=", so 33 - 1 = 32 bytes; a signature has 88 characters ending in two, so
    // 66 - 2 = 64.
    if (size >= 2 && text[size - 2] == '=') --length;
    out.resize(length);
    bytes = std::move(out);
    return true;
}

// Writes the base64 of the bytes and its closing zero; `out` holds 4 * ceil(length / 3) + 1.
void EncodeBase64(const unsigned char* bytes, std::size_t length, char* out) {
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out), bytes, static_cast<int>(length));
}

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

bool Verify(const char* publicKeyBase64, const char* signatureBase64, const char* text,
            std::size_t textLength) {
    std::string key;
    std::string signature;
    // The exact sizes are required here, before OpenSSL sees the bytes; a wrong length is refused
    // like broken base64.
    if (!DecodeBase64(publicKeyBase64, key) || key.size() != 32) return false;
    if (!DecodeBase64(signatureBase64, signature) || signature.size() != 64) return false;
    Key pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char*>(key.data()), key.size()),
             EVP_PKEY_free);
    if (!pkey) return false;
    DigestContext ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so no digest is named, and the text must go in with one call
    // instead of in pieces.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    // OpenSSL can return 0 or a negative number when the check does not succeed, so only 1 counts
    // as a match.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(), reinterpret_cast<const unsigned char*>(text), textLength) == 1;
}

bool SignWithFreshKey(const char* text, std::size_t textLength, char* signatureBase64,
                      char* publicKeyBase64) {
    EVP_PKEY* made = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> kctx(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), EVP_PKEY_CTX_free);
    if (!kctx || EVP_PKEY_keygen_init(kctx.get()) != 1 || EVP_PKEY_keygen(kctx.get(), &made) != 1)
        return false;
    // From here the key is freed on every return path.
    Key key(made, EVP_PKEY_free);
    unsigned char pub[32];
    // The length goes in as the buffer's size and comes back as the bytes written; sigLength below
    // works the same way.
    std::size_t pubLength = sizeof pub;
    if (EVP_PKEY_get_raw_public_key(key.get(), pub, &pubLength) != 1 || pubLength != sizeof pub) return false;
    DigestContext ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char sig[64];
    std::size_t sigLength = sizeof sig;
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), sig, &sigLength, reinterpret_cast<const unsigned char*>(text),
                       textLength) != 1 ||
        sigLength != sizeof sig)
        return false;
    // Both outputs are written only after every step has succeeded, so a false return leaves the
    // caller's buffers as they were.
    EncodeBase64(sig, sigLength, signatureBase64);
    EncodeBase64(pub, pubLength, publicKeyBase64);
    return true;
}

// Callers may repeat a request that failed as Connection, so only the library's own connection
// error maps to it. An error such as a read timeout becomes Other, because the server may already
// have acted on the request.
NetFailure FailureOf(httplib::Error error) {
    switch (error) {
        case httplib::Error::Connection:
            return NetFailure::Connection;
        case httplib::Error::Canceled:
            return NetFailure::Canceled;
        default:
            return NetFailure::Other;
    }
}

// Redirects are not followed and the library's own certificate checks stay on (https origins are
// verified against the system's certificate store).
void Send(const NetRequest& request, NetReply& reply) {
    httplib::Client client(request.origin);
    if (!client.is_valid()) return reply.Fail(NetFailure::Unusable, "the address cannot be used");
    client.set_connection_timeout(request.connectSeconds, 0);
    client.set_read_timeout(request.readSeconds, 0);
    client.set_write_timeout(request.writeSeconds, 0);
    client.set_follow_location(false);
    httplib::Headers headers;
    for (std::size_t i = 0; i < request.headerCount; ++i)
        headers.emplace(request.headers[i].name, request.headers[i].value);
    // The comparison is exact: any method text other than "GET" is sent as a POST.
    const bool get = std::strcmp(request.method, "GET") == 0;
    httplib::Result result =
        get ? client.Get(
                  request.path, headers,
                  [&](const char* data, std::size_t length) { return reply.Receive(data, length); },
                  [&](std::uint64_t, std::uint64_t) { return reply.Progress(); })
            : client.Post(request.path, headers, request.body, request.bodyLength, request.contentType);
    // The transfer is already over, so the returned false has nothing to stop. A reply with a cap
    // has to remember the refusal itself, as NetAnswer does with tooLarge_.
    if (!get && result && !result->body.empty()) reply.Receive(result->body.data(), result->body.size());
    // A GET stopped by Receive or Progress has no result either, and arrives here as Canceled.
    if (!result) return reply.Fail(FailureOf(result.error()), httplib::to_string(result.error()).c_str());
    // Any HTTP status counts as an answer, so a 404 or 500 also ends in Finish.
    reply.Finish(result->status);
}

// Exceptions must not cross the module boundary, so they are turned into a Thrown failure here.
void Request(const NetRequest& request, NetReply& reply) {
    try {
        Send(request, reply);
    } catch (const std::exception& e) {
        reply.Fail(NetFailure::Thrown, e.what());
    } catch (...) {
        reply.Fail(NetFailure::Thrown, "unknown failure");
    }
}

// An exception during the check counts as a refusal.
bool VerifyGuarded(const char* publicKeyBase64, const char* signatureBase64, const char* text,
                   std::size_t textLength) {
    try {
        return Verify(publicKeyBase64, signatureBase64, text, textLength);
    } catch (...) {
        return false;
    }
}

bool SignGuarded(const char* text, std::size_t textLength, char* signatureBase64, char* publicKeyBase64) {
    try {
        return SignWithFreshKey(text, textLength, signatureBase64, publicKeyBase64);
    } catch (...) {
        return false;
    }
}

// The pointers are matched by position, so their order must follow the members of NetEntries.
constexpr NetEntries kEntries{kNetEntriesVersion, &Request, &VerifyGuarded, &SignGuarded};

}  // namespace

}  // namespace platform

// C linkage keeps the name unmangled, so that dlsym finds it under kNetEntriesSymbol, and the
// visibility attribute exports it. The table is static, so the pointer stays valid while the
// module is loaded.
extern "C" __attribute__((visibility("default"))) const platform::NetEntries* tilefall_net_entries() {
    return &platform::kEntries;
}
