#pragma once
// What the stack board asks the tutorial manager.
namespace tilefall {

class BoardTutorial {
  public:
    virtual ~BoardTutorial() = default;
    // Whether words-pot words are accepted on the board.
    virtual bool wordsPotEnabled() const = 0;
};

}  // namespace tilefall
