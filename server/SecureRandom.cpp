/*
 * Turns bytes from OpenSSL's generator into printable tokens, hex strings and codes, and hashes
 * text with SHA-256. The random methods draw through one helper that throws when the generator
 * fails, so a caller gets no string rather than a predictable one. Both hex outputs share one
 * encoder and differ only in the digit table they pass.
 */
#include "server/SecureRandom.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace tilefall::server {

namespace {

std::vector<unsigned char> Bytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the secure random source failed");
    }
    return bytes;
}

std::string HexOf(const unsigned char* data, std::size_t size, const char* digits) {
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

}  // namespace

std::string SecureRandom::Token(std::size_t bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    auto data = Bytes(bytes);
    std::string out;
    unsigned bits = 0;
    int held = 0;
    // New bytes enter at the low end of `bits`, and `held` counts the bits not yet written. Bits
    // already written drift upwards and are masked off by 63. One byte 0xFF writes index 63 (`_`),
    // then its last two bits padded to 48 (`w`).
    for (unsigned char byte : data) {
        bits = (bits << 8) | byte;
        held += 8;
        while (held >= 6) {
            held -= 6;
            out += kDigits[(bits >> held) & 63];
        }
    }
    if (held > 0) out += kDigits[(bits << (6 - held)) & 63];
    return out;
}

std::string SecureRandom::Hex(std::size_t bytes) {
    auto data = Bytes(bytes);
    return HexOf(data.data(), data.size(), "0123456789ABCDEF");
}

std::string SecureRandom::Code(std::size_t length, std::string_view alphabet) {
    if (alphabet.empty() || alphabet.size() > 256) throw std::invalid_argument("bad code alphabet");
    // Bytes at or above the largest multiple of the alphabet's size are drawn again, so that every
    // character is equally likely.
    const unsigned limit = 256 - 256 % static_cast<unsigned>(alphabet.size());
    std::string out;
    while (out.size() < length) {
        for (unsigned char byte : Bytes(length)) {
            if (byte < limit && out.size() < length) out += alphabet[byte % alphabet.size()];
        }
    }
    return out;
}

std::string SecureRandom::Sha256Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    return HexOf(digest.data(), size, "0123456789abcdef");
}

}  // namespace tilefall::server
