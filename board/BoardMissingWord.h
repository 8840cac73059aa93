#pragma once
// What the stack board tells the missing-word report: a released word it did not know (three
// letters or more, neither a level word nor one of the language's extra words), and the start of
// every drag.
#include <cstddef>
#include <string>

#include "level/LevelType.h"

namespace tilefall {

class BoardMissingWord {
  public:
    static constexpr std::size_t kMinLetters = 3;

    virtual ~BoardMissingWord() = default;
    // The board refused `word` on level `level` of `type`.
    virtual void UnknownWord(const std::string& word, LevelType type, int level) = 0;
    virtual void DragStarted() = 0;
};

}  // namespace tilefall
