#pragma once
// For the tools: extra words of the pot that can be dragged on the stack board right now, in a
// straight line up, down, left or right from any tile (three letters or more), that are neither
// level words nor already found in the level.
#include <string>
#include <vector>

namespace tilefall {

class BoardWordsPot;
class StackBoardController;
class StackCell;

struct PotWordOnBoard {
    std::string text;
    std::vector<StackCell*> cells;  // in dragging order
};

class PotWordFinder {
  public:
    static constexpr std::size_t kMinLetters = 3;
    // Every such word once (its first placement in board order), skipping the texts in `skip`.
    static std::vector<PotWordOnBoard> Find(const StackBoardController& board, const BoardWordsPot& pot,
                                            const std::vector<std::string>& skip = {});
};

}  // namespace tilefall
