#pragma once
// Letters of board words: UTF-8 text to 16-bit letters and back. Letters beyond the basic
// multilingual plane, and malformed bytes, read as U+FFFD.
#include <string>
#include <string_view>

namespace tilefall {

class BoardLetters {
  public:
    static std::u16string Decode(std::string_view text);
    static void Append(std::string& out, char16_t letter);
    static std::string Encode(std::u16string_view letters);
    static std::size_t Count(std::string_view text);
};

}  // namespace tilefall
