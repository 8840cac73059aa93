#pragma once
// What the network module (tilefall-net.so, loaded on the first request or signature check) offers
// the game: one HTTP request at a time and the Ed25519 checks of push messages. cpp-httplib and
// OpenSSL are linked into the module only, so a start that sends nothing does not load them.
// Plain structs and virtual calls cross the boundary; the module needs no symbol of the executable.
#include <cstddef>

namespace platform {

// Why a request got no answer. `Connection` is the one a caller may safely repeat: the request
// never left (no server there, no network, or no network module).
enum class NetFailure : int {
    Connection = 1,
    Unusable,  // the origin cannot be used by the module (an unknown scheme, no TLS context)
    Canceled,  // the reply's Receive or Progress asked to stop
    Other,     // any other transport error (timeouts, TLS, a broken answer)
    Thrown,    // the HTTP library threw; the text is its message
};

struct NetHeader {
    const char* name;
    const char* value;
};

struct NetRequest {
    const char* origin = "";     // scheme://host[:port]
    const char* method = "GET";  // "GET" or "POST"
    const char* path = "/";
    const NetHeader* headers = nullptr;
    std::size_t headerCount = 0;
    const char* body = "";  // POST only
    std::size_t bodyLength = 0;
    const char* contentType = "application/json";
    int connectSeconds = 1;
    int readSeconds = 1;
    int writeSeconds = 1;
};

// Where the module writes a request's outcome, on the calling thread: body pieces as they come
// (a POST's whole answer in one piece once it is in), then Finish or Fail exactly once.
class NetReply {
  public:
    // A piece of the answer's body; false stops the transfer (the request then fails as Canceled).
    virtual bool Receive(const char* data, std::size_t length) = 0;
    // Called as the answer comes in; false stops the transfer.
    virtual bool Progress() = 0;
    virtual void Finish(int status) = 0;
    virtual void Fail(NetFailure failure, const char* text) = 0;

  protected:
    ~NetReply() = default;
};

// Base64 sizes of the Ed25519 parts, with the closing zero.
inline constexpr std::size_t kNetPublicKeyText = 45;  // 32 bytes
inline constexpr std::size_t kNetSignatureText = 89;  // 64 bytes

struct NetEntries {
    int version;
    // Sends the request and reports into `reply`. Never throws.
    void (*request)(const NetRequest& request, NetReply& reply);
    // Whether `signatureBase64` is the Ed25519 signature of the text by `publicKeyBase64` (base64 of
    // the raw 32 bytes; standard base64 with padding, anything else refuses).
    bool (*verify)(const char* publicKeyBase64, const char* signatureBase64, const char* text,
                   std::size_t textLength);
    // Signs the text with a key made for this call alone; writes the signature and the key's public
    // half in base64. False when no key could be made.
    bool (*signWithFreshKey)(const char* text, std::size_t textLength, char* signatureBase64,
                             char* publicKeyBase64);
};

inline constexpr int kNetEntriesVersion = 1;
// The module's one entry point: returns its table.
using NetEntriesFunction = const NetEntries* (*)();
inline constexpr const char* kNetEntriesSymbol = "tilefall_net_entries";
inline constexpr const char* kNetModuleFile = "tilefall-net.so";

}  // namespace platform
