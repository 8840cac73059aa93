#pragma once
// A board word that can be read in a straight line right now, with the cells that spell it.
#include <vector>

namespace tilefall {

class WordObject;
class StackCell;

struct VisibleWord {
    WordObject* wordObject = nullptr;
    // In reading order: visibleCells[0] carries the word's first letter.
    std::vector<StackCell*> visibleCells;
};

}  // namespace tilefall
