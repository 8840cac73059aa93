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
};

}  // namespace tilefall
