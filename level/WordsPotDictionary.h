#pragma once
// One language's extra words for the words pot: the list the build makes from the language's
// dictionary (words/<Language>.txt, one tile word a line), held compactly for lookup.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tilefall {

class WordsPotDictionary {
  public:
    // An unreadable file gives an empty dictionary and a warning line.
    static WordsPotDictionary Load(const std::filesystem::path& file);
    // The language's list from the first of `folders` that has it; empty (with a warning) when
    // none has.
    static WordsPotDictionary ForLanguage(const std::string& language,
                                          const std::vector<std::filesystem::path>& folders = Folders());
    // Where the game looks for lists: the build's words folder and the installed one.
    static std::vector<std::filesystem::path> Folders();

    bool Contains(std::string_view word) const;
    std::size_t size() const { return offsets_.size(); }
    bool empty() const { return offsets_.empty(); }

  private:
    std::string_view WordAt(std::uint32_t offset) const;

    std::string text_;                    // the words, each ended by '\n'
    std::vector<std::uint32_t> offsets_;  // start of each word in text_, in sorted word order
};

}  // namespace tilefall
