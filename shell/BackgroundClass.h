#pragma once
// One entry of the background list: its name, the level at which it unlocks (or that it is always
// open), the template that builds its object, and its theme.
#include <functional>
#include <memory>
#include <string>

#include "core/BackgroundInfoClass.h"

namespace engine {
class GameObject;
}

namespace tilefall {

struct BackgroundClass {
    // Builds the background's object (with a BackgroundInfo) as the last child of `parent`.
    using Template = std::function<engine::GameObject*(engine::GameObject& parent)>;

    std::string Name;
    int levelLock = 0;
    // Open from the first start whatever the lock level and the progress (the high-contrast one).
    bool alwaysOpen = false;
    Template object_pref;
    // The sprite the template's object shows (empty when unknown).
    std::string picture;
    std::shared_ptr<const BackgroundInfoClass> script;

    BackgroundClass() = default;
    BackgroundClass(const BackgroundClass& other) = default;
    BackgroundClass& operator=(const BackgroundClass& other) = default;
    BackgroundClass(const BackgroundClass& other, int lockLevel) : BackgroundClass(other) {
        levelLock = lockLevel;
    }
};

}  // namespace tilefall
