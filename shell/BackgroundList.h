#pragma once
// The backgrounds in menu order (the position decides the unlocking level), reordered at most
// once per process from the Background configuration group.
#include <vector>

#include "shell/BackgroundClass.h"

namespace tilefall {

class Background_RemoteConfigData;

class BackgroundList {
  public:
    std::vector<BackgroundClass> backgroundList;
    const Background_RemoteConfigData* backgroundRemote_data = nullptr;
    // The list has been reordered in this process.
    bool isRefreshed = false;

    // Moves the configured backgrounds to their positions; a moved background takes the lock
    // level of its new position.
    void ChangeOrder();

    int Count() const { return static_cast<int>(backgroundList.size()); }
    // The entry at `index`, or null outside the list.
    const BackgroundClass* At(int index) const;
};

}  // namespace tilefall
