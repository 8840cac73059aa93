/*
 * Checks words against the language's list and records the extra words found in the level. Init
 * chooses the storage key, AddWord writes the whole list under it and ClearOnLevelEnd deletes it;
 * while the key is empty, words live in memory only.
 */
#include "play/WordsPot.h"

#include "engine/Preferences.h"
#include "level/LevelHolder.h"
#include "level/SavedLevelState.h"

namespace tilefall {

const WordsPotDictionary& WordsPot::dictionary() const {
    // Loaded once and kept, so changing `language` or `folders` afterwards has no effect.
    if (!dictionary_)
        dictionary_ = folders.empty() ? WordsPotDictionary::ForLanguage(language)
                                      : WordsPotDictionary::ForLanguage(language, folders);
    return *dictionary_;
}

bool WordsPot::words(const std::string& word) const {
    return !language.empty() && dictionary().Contains(word);
}

std::string WordsPot::LastLevelPotKey(LevelType type) {
    return SavedLevelState::LevelKey(kLastLevelPotBase, type);
}

void WordsPot::Init() {
    // The list is read while the board is built rather than at the first release.
    if (!language.empty()) dictionary();
    foundedWords_Level.clear();
    // Cleared before the early returns, so a level that keeps nothing cannot write under the
    // previous level's key.
    keptKey_.clear();
    if (!levelHolder) return;
    const Level& level = levelHolder->currentLevel();
    if (!level.isInProgress()) return;
    keptKey_ = LastLevelPotKey(level.typeInPlay());
    auto& prefs = engine::Preferences::Current();
    if (prefs.HasKey(keptKey_)) foundedWords_Level = prefs.GetStringArray(keptKey_);
}

void WordsPot::AddWord(const std::string& word) {
    foundedWords_Level.push_back(word);
    if (!keptKey_.empty()) engine::Preferences::Current().SetStringArray(keptKey_, foundedWords_Level);
}

void WordsPot::ClearOnLevelEnd() {
    if (keptKey_.empty()) return;
    engine::Preferences::Current().DeleteKey(keptKey_);
    keptKey_.clear();
}

}  // namespace tilefall
