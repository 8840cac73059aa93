#pragma once
// One language's words pot: its extra words (the list the build makes for the language) and the
// extra words found in the level on the board. On the level in progress of the type in play they
// are kept under language prefix + "lastLevelPot" + level-type suffix until the level ends, so
// that closing the game mid-level keeps them; a daily level never touches a normal level's.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelType.h"
#include "level/WordsPotDictionary.h"

namespace tilefall {

class LevelHolder;

class WordsPot {
  public:
    static constexpr std::string_view kLastLevelPotBase = "lastLevelPot";

    // The language whose list this pot reads (a name of content/texts' columns).
    std::string language;
    // The level on the board and whether it is the one in progress (unset: nothing is kept).
    LevelHolder* levelHolder = nullptr;
    // The extra words found in the level on the board, in the order found.
    std::vector<std::string> foundedWords_Level;
    // Where the list is read from on first need (empty: the game's folders).
    std::vector<std::filesystem::path> folders;

    // Whether `word` is one of the language's extra words.
    bool words(const std::string& word) const;
    // When the board of a level is built: the level's pot words, from the store on the level in
    // progress, none otherwise.
    void Init();
    void AddWord(const std::string& word);
    // The level is complete: its stored pot words go. Only the key this level was kept under is
    // touched (the level counter has moved on by then), so finishing a replayed old level leaves
    // the pot words of the level in progress alone.
    void ClearOnLevelEnd();
    // The key the level on the board keeps its pot words under; empty when it keeps none.
    const std::string& keptKey() const { return keptKey_; }

    // prefix + "lastLevelPot" + the suffix of `type` (none for Normal, as stored keys have it).
    static std::string LastLevelPotKey(LevelType type);

  private:
    const WordsPotDictionary& dictionary() const;

    mutable std::optional<WordsPotDictionary> dictionary_;
    std::string keptKey_;
};

}  // namespace tilefall
