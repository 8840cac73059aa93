/*
 * Turns a level type and index into a loaded level, and reads a type's level count and subjects
 * straight from the sheet terms. Each Get reloads the same Level object, so a reference kept from
 * an earlier access shows the newer level. Count and subject are static and leave that object
 * alone.
 */
#include "level/LevelList.h"

#include <charconv>

#include "engine/Log.h"
#include "level/I2Helper.h"
#include "level/LevelSubject.h"
#include "level/LevelsSheetManager.h"
#include "platform/BidiText.h"

namespace tilefall {

Level& LevelList::Get(LevelType levelType, int index) {
    level_.LoadLevelData(index + 1, levelType, numbers_, generator_);
    return level_;
}

int LevelList::Count(LevelType levelType) {
    const std::string term(LevelsSheetManager::getSheetData(levelType).levelsCountPath);
    const std::string text = I2Helper::FromTerm(term, true);
    if (text.empty()) return 0;
    int count = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text has to parse: "12a" stops before the a, "-3" parses but is negative, and a
    // number too large for int sets ec, so each gives 0.
    if (ec != std::errc() || end != text.data() + text.size() || count < 0) {
        engine::Log::Error("Level: the levels count \"" + text + "\" of " + term +
                           " is not a count; 0 levels");
        return 0;
    }
    return count;
}

std::string LevelList::subject(int levelNumber, LevelType levelType) {
    const auto& sheet = LevelsSheetManager::getSheetData(levelType);
    const auto text =
        I2Helper::Translate(std::string(sheet.subjectsSheetPath) + std::to_string(levelNumber), false);
    const bool rtl =
        platform::LocalizationManager::Current().IsRight2Left() &&
        platform::BidiText::IsRTLLanguageCode(platform::LocalizationManager::LanguageCode(text.language));
    return LevelSubject::Parse(text.text, rtl).levelName;
}

}  // namespace tilefall
