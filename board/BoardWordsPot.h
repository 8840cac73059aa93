#pragma once
// What the stack board needs of the words pot of the current language.
#include <string>
#include <vector>

namespace tilefall {

class BoardWordsPot {
  public:
    virtual ~BoardWordsPot() = default;
    // Called when the board of a level is built: loads the level's pot words.
    virtual void Init() = 0;
    virtual void AddWord(const std::string& word) = 0;
    // Whether the word is one of the language's extra words (false when absent).
    virtual bool words(const std::string& word) const = 0;
    // The extra words found in the level on the board, in the order found.
    virtual const std::vector<std::string>& foundedWords_Level() const = 0;
    virtual void ClearOnLevelEnd() = 0;
};

}  // namespace tilefall
