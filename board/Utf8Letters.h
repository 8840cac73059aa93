#pragma once
// Letters of UTF-8 words: the top board gives one slot per letter, not per byte.
#include <string>
#include <string_view>
#include <vector>

namespace tilefall {

class Utf8Letters {
  public:
    // Each element holds the UTF-8 bytes of one code point; a broken byte stands alone.
    static std::vector<std::string> Split(std::string_view text);
    static int Count(std::string_view text);
    // A stack cell's 16-bit letter as UTF-8.
    static std::string FromChar16(char16_t letter);
};

}  // namespace tilefall
