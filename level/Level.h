#pragma once
// The loaded level: words, subject, sentences and daily picture read from the level sheets.
// The level holder's list keeps one, overwritten by every load.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/FoundedWordsArray.h"
#include "level/LevelType.h"

namespace tilefall {

class LevelNumbers;
class RandomXor32;

class Level {
  public:
    int levelNumber = 1;
    std::string levelName;
    bool sentenceType = false;
    std::vector<std::string> sentences;
    std::vector<std::string> dailySprites;  // picture names of the language's set
    std::optional<std::string> dailyPic;
    LevelType levelType = LevelType::Normal;
    std::vector<std::string> stackWords;  // no spaces, normalised letters
    std::vector<std::string> mainWords;   // display words, paired with stackWords by position
    FoundedWordsArray foundedWords;
    // The numbers the level was loaded for (or given by a tool): they tell whether it is the
    // level in progress and which level type's saved state it uses. May be null.
    const LevelNumbers* numbers = nullptr;

    Level() { foundedWords.level = this; }
    // A copy keeps its found words bound to itself.
    Level(const Level& other);
    Level& operator=(const Level& other);

    // Loads level `index` of the type for `numbers`; loading the level in progress with no saved
    // board seeds `generator` from the level's seed term, any other load from the clock.
    void LoadLevelData(int index, LevelType type, const LevelNumbers& numbers, RandomXor32& generator);

    // The most letters a word may have: the width of the widest board grid (MGrid::cols).
    static constexpr std::size_t kMaxWordLetters = 30;
    // Whether a stack word holds a control character (no tile shows one, and the board takes a
    // zero letter for an empty slot); the loader leaves such words out.
    static bool HoldsControlCharacter(std::string_view word);

    // A level with no words and no numbers, for readers that have no level holder.
    static const Level& Empty();

    // Whether this is the level in progress of the type in play.
    bool isInProgress() const;
    // The level type in play (Normal without numbers): its saved-state keys are the level's.
    LevelType typeInPlay() const;

    // The stack words of a raw words text: no zero-width non-joiners, no spaces, alef with
    // madda as plain alef; split on ",".
    static std::vector<std::string> StackWordsOf(std::string raw);
    // The display words of a display-fixed words text; split on ",", nothing trimmed.
    static std::vector<std::string> MainWordsOf(std::string text);

  private:
    void RefuseTooLongWords(int index);
    void LoadPicture(const std::string& pictureTerm);
};

}  // namespace tilefall
