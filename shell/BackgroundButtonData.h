#pragma once
// What one slot of the background menu shows.
#include <string>

namespace tilefall {

struct BackgroundButtonData {
    std::string name;
    int levelLock = 0;
    std::string viewSprite;
    bool alwaysOpen = false;
    // Open once the last reached level has passed the lock level (or always, for one that is
    // always open).
    bool isOpen(int levelNum_last) const { return alwaysOpen || levelLock < levelNum_last; }
};

}  // namespace tilefall
