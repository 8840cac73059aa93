#pragma once
// Addresses written to the log: only the scheme and host, because the path or query of a web
// service address may carry its access key.
#include <string>

namespace tilefall {

class LogSafeUrl {
  public:
    // "https://host/…" for an address with more than a host, the address itself otherwise;
    // empty stays empty. User information before the host is dropped.
    static std::string Redact(const std::string& url);
    // A configuration text for the log: every web address in it (a string value starting with
    // http:// or https://, at any depth) is redacted as above. A text that is no JSON is shown
    // only by its size, since it cannot be searched for addresses.
    static std::string RedactJsonText(const std::string& text);
};

}  // namespace tilefall
