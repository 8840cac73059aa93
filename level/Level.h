#pragma once
// The loaded level: words, subject, sentences and daily picture read from the level sheets.
// One shared instance, overwritten by every load.
#include <optional>
#include <string>
#include <vector>

#include "level/FoundedWordsArray.h"
#include "level/LevelType.h"

namespace tilefall {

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

    Level() { foundedWords.level = this; }
    // A copy keeps its found words bound to itself.
    Level(const Level& other);
    Level& operator=(const Level& other);

    static Level& Instance();

    void LoadLevelData(int index, LevelType type);

    // The stack words of a raw words text: no zero-width non-joiners, no spaces, alef with
    // madda as plain alef; split on ",".
    static std::vector<std::string> StackWordsOf(std::string raw);
    // The display words of a display-fixed words text; split on ",", nothing trimmed.
    static std::vector<std::string> MainWordsOf(std::string text);

  private:
    void LoadPicture(const std::string& pictureTerm);
};

}  // namespace tilefall
