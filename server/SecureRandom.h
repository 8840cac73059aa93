#pragma once
// Secrets and identifiers from the operating system's secure source (OpenSSL RAND_bytes), and the
// hash under which a ticket is stored.
#include <cstddef>
#include <string>
#include <string_view>

namespace tilefall::server {

class SecureRandom {
  public:
    // `bytes` random bytes as unpadded base64url.
    static std::string Token(std::size_t bytes);
    // `bytes` random bytes as upper-case hexadecimal.
    static std::string Hex(std::size_t bytes);
    // `length` characters drawn evenly from `alphabet` (at most 256 characters).
    static std::string Code(std::size_t length, std::string_view alphabet);
    // SHA-256 of the text, as lower-case hexadecimal.
    static std::string Sha256Hex(std::string_view text);
};

}  // namespace tilefall::server
