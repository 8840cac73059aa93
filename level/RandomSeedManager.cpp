/*
 * Chooses between a level's fixed seed and a random state for the board generator. The fixed seed
 * is used when the level is the one in progress, no board is saved for its type and its seed term
 * parses.
 */
#include "level/RandomSeedManager.h"

#include <charconv>
#include <string>

#include "core/RandomXor32.h"
#include "engine/Preferences.h"
#include "level/I2Helper.h"
#include "level/LevelNumbers.h"
#include "level/LevelsSheetManager.h"
#include "level/SavedLevelState.h"

namespace tilefall {

std::optional<std::uint32_t> RandomSeedManager::ParseSeed(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // 4294967295 is the largest seed accepted; 4294967296 overflows and gives none.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void RandomSeedManager::setRandomSeed(int levelNumber, const LevelNumbers& numbers, RandomXor32& generator) {
    // The first base answers for all six board arrays.
    const bool savedBoard = engine::Preferences::Current().HasKey(
        SavedLevelState::LevelKey(SavedLevelState::kBoardWordsBases[0], numbers.levelType));
    // InProgress works from the type and count in numbers, so these must already be set for the
    // level being loaded.
    if (levelNumber == numbers.InProgress() && !savedBoard) {
        const auto& sheet = LevelsSheetManager::getSheetData(numbers.levelType);
        const std::string term = std::string(sheet.seedsPath) + std::to_string(levelNumber);
        // A missing or malformed seed is no error: control falls through to the random state.
        if (auto seed = ParseSeed(I2Helper::FromTermWithoutFallback(term, true))) {
            generator.setState(*seed);
            return;
        }
    }
    setDefaultRandomState(generator);
}

void RandomSeedManager::setDefaultRandomState(RandomXor32& generator) {
    generator.setRandomState();
}

}  // namespace tilefall
