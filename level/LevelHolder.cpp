#include "level/LevelHolder.h"

namespace tilefall {

LevelHolder::LevelHolder(LevelNumbers& numbers, RandomXor32& generator)
    : allLevels(numbers, generator), numbers_(numbers) {}

Level& LevelHolder::currentLevel() {
    if (_currentLevel == nullptr) return allLevels[0];
    return *_currentLevel;
}

void LevelHolder::set_currentLevel(Level& level) {
    _currentLevel = &level;
    if (levelChangedEvent) levelChangedEvent->Raise();
}

void LevelHolder::SetCurrentLevel(int levelNum_current, LevelType type) {
    numbers_.levelsCount = LevelList::Count(type);
    numbers_.levelType = type;
    set_currentLevel(allLevels.Get(type, levelNum_current - 1));
}

}  // namespace tilefall
