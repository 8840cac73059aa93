#pragma once
// What one slot of the background menu shows.
#include <string>

namespace tilefall {

struct BackgroundButtonData {
    std::string name;
    int levelLock = 0;
    std::string viewSprite;
    // Open once the last reached level has passed the lock level.
    bool isOpen(int levelNum_last) const { return levelLock < levelNum_last; }
};

}  // namespace tilefall
