#pragma once
// One word of the stack board and the cells that carry its letters.
#include <string>
#include <vector>

#include "board/WordOrientation.h"

namespace engine {
class GameObject;
}

namespace tilefall {

class PoolTemplate;
class RandomXor32;
class StackBoardController;
class StackCell;

class WordObject {
  public:
    std::string stackWord;
    std::string mainWord;
    // One cell per letter. cells[0] is the cell placed first; for a reversed word it carries the
    // last letter.
    std::vector<StackCell*> cells;
    WordOrientation orientation = WordOrientation::Horizontal;
    bool reversed = false;

    // Always draws once from the board generator. A new word (not `saved`) is reversed for draws
    // 0 to 50; a saved word keeps the given `reversed`. One cell per letter is taken from the
    // template's pool under `parent` for `board`, numbered from `index` on (which is advanced).
    WordObject(engine::GameObject* parent, std::string stackWord, std::string mainWord,
               const PoolTemplate* cellTemplate, StackBoardController* board, RandomXor32& generator,
               int& index, bool saved, bool reversed);

    std::size_t Count() const { return cells.size(); }
    // Deactivates every cell and forgets them.
    void destroy();
};

}  // namespace tilefall
