/*
 * Holds the found words in a vector and mirrors them to the preferences. The methods that change
 * the list alter the vector first and then reach saveArray, which writes the whole list under the
 * key of the level type in play. The constructor reads that key under the same in-progress test,
 * so a rebuilt instance picks up what an earlier one stored.
 */
#include "level/FoundedWordsArray.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/Level.h"
#include "level/SavedLevelState.h"

namespace tilefall {

FoundedWordsArray::FoundedWordsArray(Level* owner) : level(owner) {
    auto& prefs = engine::Preferences::Current();
    // A null owner gets the Normal key only so that a key can be built; IsLevelInProgress is false
    // then and nothing is read.
    const std::string key = keyName(level ? level->typeInPlay() : LevelType::Normal);
    if (prefs.HasKey(key) && IsLevelInProgress()) array = prefs.GetStringArray(key);
}

std::string FoundedWordsArray::keyName(LevelType type) {
    return SavedLevelState::LevelKey(SavedLevelState::kFoundedWordsBase, type);
}

bool FoundedWordsArray::IsLevelInProgress() const {
    return level != nullptr && level->isInProgress();
}

bool FoundedWordsArray::Contains(const std::string& word) const {
    return IndexOf(word) >= 0;
}

int FoundedWordsArray::IndexOf(const std::string& word) const {
    auto it = std::find(array.begin(), array.end(), word);
    return it == array.end() ? -1 : static_cast<int>(it - array.begin());
}

std::optional<std::string> FoundedWordsArray::Find(const Predicate& match) const {
    int i = FindIndex(match);
    if (i < 0) return std::nullopt;
    return array[i];
}

int FoundedWordsArray::FindIndex(const Predicate& match) const {
    for (std::size_t i = 0; i < array.size(); i++) {
        if (match(array[i])) return static_cast<int>(i);
    }
    return -1;
}

int FoundedWordsArray::FindLastIndex(const Predicate& match) const {
    // Testing before decrementing lets the unsigned index reach 0 without wrapping: three words
    // are visited as 2, 1, 0, and an empty list skips the body.
    for (std::size_t i = array.size(); i-- > 0;) {
        if (match(array[i])) return static_cast<int>(i);
    }
    return -1;
}

void FoundedWordsArray::CopyTo(std::vector<std::string>& target, std::size_t targetIndex) const {
    // Three words copied to index 2 of a target of four grow it to five; a longer target keeps its
    // size and its tail.
    if (target.size() < targetIndex + array.size()) target.resize(targetIndex + array.size());
    std::copy(array.begin(), array.end(), target.begin() + static_cast<std::ptrdiff_t>(targetIndex));
}

void FoundedWordsArray::Add(const std::string& word) {
    array.push_back(word);
    saveArray();
}

void FoundedWordsArray::Insert(int index, const std::string& word) {
    // An index equal to Count() is allowed and appends.
    if (index < 0 || index > Count()) {
        engine::Log::Error("FoundedWordsArray: insert position " + std::to_string(index) +
                           " is outside the list");
        return;
    }
    array.insert(array.begin() + index, word);
    saveArray();
}

void FoundedWordsArray::RemoveAt(int index) {
    if (index < 0 || index >= Count()) {
        engine::Log::Error("FoundedWordsArray: remove position " + std::to_string(index) +
                           " is outside the list");
        return;
    }
    array.erase(array.begin() + index);
    saveArray();
}

bool FoundedWordsArray::Remove(const std::string& word) {
    int i = IndexOf(word);
    // A missing word causes no write; otherwise only the first match goes, and RemoveAt does the
    // saving.
    if (i < 0) return false;
    RemoveAt(i);
    return true;
}

void FoundedWordsArray::Clear() {
    array.clear();
    saveArray();
}

void FoundedWordsArray::CopyFrom(const std::vector<std::string>& words) {
    array = words;
    saveArray();
}

void FoundedWordsArray::saveArray() {
    // The test also rules out a null level, which the next line dereferences.
    if (IsLevelInProgress())
        engine::Preferences::Current().SetStringArray(keyName(level->typeInPlay()), array);
}

void FoundedWordsArray::ClearPrefs(LevelType type) {
    auto& prefs = engine::Preferences::Current();
    const std::string key = keyName(type);
    // Only the stored list goes: an instance in memory keeps its words and can write the key again
    // at its next change.
    if (prefs.HasKey(key)) prefs.DeleteKey(key);
}

}  // namespace tilefall
