#pragma once
// One language's extra words for the words pot: the list the build makes from the language's
// dictionary (words/<Language>.words, front-coded), searched as it was read. A plain list
// (<Language>.txt, one tile word a line) serves as well.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "level/FrontCodedWords.h"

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
    std::size_t size() const { return words_.size(); }
    bool empty() const { return words_.size() == 0; }

  private:
    FrontCodedWords words_;
};

}  // namespace tilefall
