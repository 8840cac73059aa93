#pragma once
// The letters a tile of one language can carry. A language's alphabet is the text file
// <root>/<Language>.txt: one letter a line; empty lines and lines starting with "#" are skipped.
// Each file is read once; what was read does not change.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tilefall {

class TileAlphabet {
  public:
    TileAlphabet() = default;
    explicit TileAlphabet(std::u32string letters);

    // Nothing (with an error line) for a missing or unreadable file, or a line that is not one letter.
    static std::optional<TileAlphabet> Load(const std::filesystem::path& file);
    // The language's alphabet from the content folder's alphabets/ (or from `root`); nullptr when
    // it has none.
    static const TileAlphabet* ForLanguage(const std::string& language);
    static const TileAlphabet* ForLanguage(const std::filesystem::path& root, const std::string& language);
    // The content folder's alphabets/.
    static std::filesystem::path Root();

    bool Contains(char32_t letter) const { return letters_.find(letter) != std::u32string::npos; }
    // The first letter of `word` that is not in the alphabet, if any.
    std::optional<char32_t> FirstForeign(std::u32string_view word) const;
    const std::u32string& Letters() const { return letters_; }

  private:
    std::u32string letters_;
};

}  // namespace tilefall
