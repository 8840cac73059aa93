#pragma once
// UTF-8 text as Unicode code points and back. Tile letters are compared as code points.
#include <string>
#include <string_view>

namespace tilefall {

class CodePoints {
  public:
    static constexpr char32_t kReplacement = U'\uFFFD';

    // Malformed bytes read as U+FFFD, one per byte.
    static std::u32string Decode(std::string_view utf8);
    static void Append(std::string& out, char32_t letter);
    static std::string Encode(std::u32string_view letters);
    // "U+0623" for log lines and lint messages.
    static std::string Name(char32_t letter);
};

}  // namespace tilefall
