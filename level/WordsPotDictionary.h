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
    // The language's list from the first folder of Folders() that has it; empty (with a warning)
    // when none has.
    static WordsPotDictionary ForLanguage(const std::string& language);
    // Where lists are looked for: the folder set by SetFolder, else the build's words folder and
    // the installed one.
    static std::vector<std::filesystem::path> Folders();
    // An empty path goes back to the default folders.
    static void SetFolder(std::filesystem::path folder);

    bool Contains(std::string_view word) const;
    std::size_t size() const { return offsets_.size(); }
    bool empty() const { return offsets_.empty(); }

  private:
    std::string_view WordAt(std::uint32_t offset) const;

    std::string text_;                    // the words, each ended by '\n'
    std::vector<std::uint32_t> offsets_;  // start of each word in text_, in sorted word order
};

}  // namespace tilefall
