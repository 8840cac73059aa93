#pragma once
// The stack words found in a level, in the order found. Every change is saved at once, but only
// for the level in progress; setting an element through the indexer does not save.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "level/LevelType.h"

namespace tilefall {

class Level;

class FoundedWordsArray {
  public:
    using Predicate = std::function<bool(const std::string&)>;

    std::vector<std::string> array;
    Level* level = nullptr;

    FoundedWordsArray() = default;
    // Starts with the saved list when the key exists and the level is the level in progress.
    explicit FoundedWordsArray(Level* level);

    std::string& operator[](std::size_t i) { return array[i]; }
    const std::string& operator[](std::size_t i) const { return array[i]; }
    int Count() const { return static_cast<int>(array.size()); }
    int Length() const { return Count(); }
    bool IsReadOnly() const { return false; }
    bool Contains(const std::string& word) const;
    int IndexOf(const std::string& word) const;
    std::optional<std::string> Find(const Predicate& match) const;
    int FindIndex(const Predicate& match) const;
    int FindLastIndex(const Predicate& match) const;
    // Copies the list into `target` from `targetIndex` on, growing `target` when needed.
    void CopyTo(std::vector<std::string>& target, std::size_t targetIndex = 0) const;
    std::vector<std::string> ToArray() const { return array; }
    std::vector<std::string> Clone() const { return array; }
    auto begin() const { return array.begin(); }
    auto end() const { return array.end(); }

    void Add(const std::string& word);
    // Out-of-range positions change nothing and log an error.
    void Insert(int index, const std::string& word);
    void RemoveAt(int index);
    bool Remove(const std::string& word);
    void Clear();
    void CopyFrom(const std::vector<std::string>& words);

    // Stores the list, only for the level in progress.
    void saveArray();
    bool IsLevelInProgress() const;

    // The key of the saved list for the level type in play.
    static std::string keyName(LevelType type);
    // Deletes the saved list of the level type in play when present.
    static void ClearPrefs(LevelType type);
};

}  // namespace tilefall
