#pragma once
// What the stack board tells the display of the selected text and its verdict.
#include <string>

namespace tilefall {

class BoardSelectionDisplay {
  public:
    virtual ~BoardSelectionDisplay() = default;
    virtual void showWord(const std::string& text) = 0;
    virtual void wrongWord() = 0;
    virtual void correctWord() = 0;
    virtual void oneLetter() = 0;
};

}  // namespace tilefall
