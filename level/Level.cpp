/*
 * Builds a level from localized sheet texts: paired stack and display words, subject, sentences,
 * an optional picture and the found words. LoadLevelData runs the steps in an order they depend
 * on: stale saved state goes before the seed is set, duplicates go before words are blanked, and
 * the level number is set before the found words are read. The level keeps a pointer to the
 * numbers it was loaded for, and its found words point back to the level to learn whether they may
 * be saved.
 */
#include "level/Level.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/CodePoints.h"
#include "level/I2Helper.h"
#include "level/LevelNumbers.h"
#include "level/LevelPictureSets.h"
#include "level/LevelSubject.h"
#include "level/LevelsSheetManager.h"
#include "level/RandomSeedManager.h"
#include "level/SavedLevelState.h"
#include "platform/BidiText.h"

namespace tilefall {

namespace {

constexpr std::string_view kZeroWidthNonJoiner = "\u200C";
constexpr std::string_view kAlefWithMadda = "\u0622";
constexpr std::string_view kAlef = "\u0627";

// `from` must not be empty, or the search would match forever.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    std::size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        // Going on behind the inserted text keeps the loop finite even when `to` contains `from`.
        pos += to.size();
    }
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = s.find(',', start);
        pieces.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return pieces;
        start = comma + 1;
    }
}

// Keeps the first of equal words and the order of the rest. The set holds copies, because erase_if
// moves the strings while it works.
void RemoveDuplicates(std::vector<std::string>& words) {
    std::unordered_set<std::string> seen;
    std::erase_if(words, [&seen](const std::string& w) { return !seen.insert(w).second; });
}

bool IsRTLLanguage(const std::string& language) {
    return platform::BidiText::IsRTLLanguageCode(platform::LocalizationManager::LanguageCode(language));
}

std::string Term(std::string_view path, int index) {
    return std::string(path) + std::to_string(index);
}

}  // namespace

Level::Level(const Level& other)
    : levelNumber(other.levelNumber),
      levelName(other.levelName),
      sentenceType(other.sentenceType),
      sentences(other.sentences),
      dailySprites(other.dailySprites),
      dailyPic(other.dailyPic),
      levelType(other.levelType),
      stackWords(other.stackWords),
      mainWords(other.mainWords),
      foundedWords(other.foundedWords),
      numbers(other.numbers) {
    // The copied list still points at the other level; without rebinding, it would ask that level
    // whether to save, even after that level is gone.
    foundedWords.level = this;
}

Level& Level::operator=(const Level& other) {
    if (this == &other) return *this;
    levelNumber = other.levelNumber;
    levelName = other.levelName;
    sentenceType = other.sentenceType;
    sentences = other.sentences;
    dailySprites = other.dailySprites;
    dailyPic = other.dailyPic;
    levelType = other.levelType;
    stackWords = other.stackWords;
    mainWords = other.mainWords;
    foundedWords = other.foundedWords;
    foundedWords.level = this;
    numbers = other.numbers;
    return *this;
}

// Its numbers are null, so it never counts as in progress and its found words are not saved.
const Level& Level::Empty() {
    static const Level empty;
    return empty;
}

bool Level::isInProgress() const {
    return numbers != nullptr && levelNumber == numbers->InProgress();
}

LevelType Level::typeInPlay() const {
    return numbers ? numbers->levelType : LevelType::Normal;
}

std::vector<std::string> Level::StackWordsOf(std::string raw) {
    // Non-joiners become spaces and the next line removes all spaces, so "ab c,d" gives "abc" and
    // "d".
    ReplaceAll(raw, kZeroWidthNonJoiner, " ");
    std::erase(raw, ' ');
    ReplaceAll(raw, kAlefWithMadda, kAlef);
    return Split(raw);
}

// Unlike in StackWordsOf, spaces inside a word stay, since this is the text shown to the player.
std::vector<std::string> Level::MainWordsOf(std::string text) {
    ReplaceAll(text, kZeroWidthNonJoiner, " ");
    ReplaceAll(text, "  ", " ");
    return Split(text);
}

void Level::LoadLevelData(int index, LevelType type, const LevelNumbers& levelNumbers,
                          RandomXor32& generator) {
    // Only the address is kept, so the numbers must outlive this level or its next load.
    numbers = &levelNumbers;
    const auto& sheet = LevelsSheetManager::getSheetData(type);
    // Compares the index itself, because levelNumber still belongs to the previous load until step
    // 12 and isInProgress() would answer for that one.
    const bool inProgress = index == levelNumbers.InProgress();

    // 1. Type and picture set.
    levelType = type;
    if (type == LevelType::DailyOnePic) {
        dailySprites = LevelPictureSets::Load(platform::LocalizationManager::Current().CurrentLanguage() +
                                              "_LevelsPics");
    }
    // 2. Raw words text.
    const std::string wordsTerm = Term(sheet.levelsSheetPath, index);
    const std::string raw = I2Helper::FromTerm(wordsTerm, true);
    // 3. Words changed since the saved state of the level in progress was written.
    auto& prefs = engine::Preferences::Current();
    // The comparison needs the text stored by an earlier load, so step 5 may overwrite it only
    // afterwards.
    const std::string mainWordsKey = SavedLevelState::LanguageKey(sheet.level_MainWordsKey);
    if (inProgress && prefs.HasKey(mainWordsKey) && prefs.GetString(mainWordsKey) != raw) {
        SavedLevelState::ClearStaleLevel(levelNumbers.levelType);
    }
    // 4. Seed, after the stale board is gone.
    RandomSeedManager::setRandomSeed(index, levelNumbers, generator);
    // 5. Remember the words the saved state belongs to.
    if (inProgress) prefs.SetString(mainWordsKey, raw);
    // 6. Stack words.
    stackWords = StackWordsOf(raw);
    // 7. Display words.
    const auto display = I2Helper::Translate(wordsTerm, false);
    mainWords = MainWordsOf(display.text);
    // 8. Display fixing put right-to-left words in reverse order. A left-to-right fall-back text
    // (an English level shown in a Persian game) was not reordered and keeps its order, so the
    // display words stay paired with the stack words.
    if (I2Helper::IsRTL() && (!display.found || IsRTLLanguage(display.language))) {
        // If the stack words are A, B, C, the fixed text splits into C, B, A; reversing puts each
        // display word back at its stack word's position.
        std::reverse(mainWords.begin(), mainWords.end());
    }
    // 9. Duplicates.
    RemoveDuplicates(mainWords);
    RemoveDuplicates(stackWords);
    // Must follow the removal of duplicates: two refused words both become empty, and
    // RemoveDuplicates would drop the second and shift the pairing.
    RefuseTooLongWords(index);
    // 10. Subject and sentences; the same rule about fall-back texts as for the words.
    const auto subjectText = I2Helper::Translate(Term(sheet.subjectsSheetPath, index), false);
    const bool rtlSubject = platform::LocalizationManager::Current().IsRight2Left() &&
                            (!subjectText.found || IsRTLLanguage(subjectText.language));
    LevelSubject subject = LevelSubject::Parse(subjectText.text, rtlSubject);
    levelName = std::move(subject.levelName);
    sentenceType = subject.sentenceType;
    sentences = std::move(subject.sentences);
    // 11. Picture.
    dailyPic.reset();
    // The reset above holds for other level types and for a refused index, so no picture survives
    // from the previous load. LoadPicture picks from the set loaded in step 1.
    if (type == LevelType::DailyOnePic) LoadPicture(Term(sheet.picsURLSheetPath, index));
    // 12. Number and found words.
    levelNumber = index;
    // The constructor calls back into isInProgress() and typeInPlay(), so numbers and levelNumber
    // must already be those of the new level; with the old number it could skip the saved list or
    // load it for the wrong level.
    foundedWords = FoundedWordsArray(this);
}

bool Level::HoldsControlCharacter(std::string_view word) {
    // Decoded first because bytes 0x80 to 0x9F are ordinary inside UTF-8 letters: U+0645 is stored
    // as D9 85, yet is no control character.
    const std::u32string letters = CodePoints::Decode(word);
    return std::any_of(letters.begin(), letters.end(),
                       [](char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); });
}

void Level::RefuseTooLongWords(int index) {
    // Left empty rather than removed, so that every stack word keeps its display word; the board
    // leaves empty words out and does not count them.
    for (std::string& word : stackWords) {
        if (HoldsControlCharacter(word)) {
            engine::Log::Warning("Level " + std::to_string(index) +
                                 ": a word holds a control character, which no tile shows; it is left out");
            word.clear();
            continue;
        }
        const std::u32string letters = CodePoints::Decode(word);
        // Counts code points, not bytes: 30 two-byte letters take 60 bytes and pass, 31 letters
        // are refused.
        if (letters.size() <= kMaxWordLetters) continue;
        // Cutting the decoded text keeps a multi-byte letter from being split in the log; more
        // than 30 letters are present here, so 12 can be taken.
        const std::string start = CodePoints::Encode(std::u32string_view(letters).substr(0, 12));
        engine::Log::Warning("Level " + std::to_string(index) + ": the word \"" + start +
                             "...\" has more than " + std::to_string(kMaxWordLetters) +
                             " letters, more than a board holds; it is left out");
        word.clear();
    }
}

void Level::LoadPicture(const std::string& pictureTerm) {
    const std::string text = I2Helper::FromTerm(pictureTerm, true);
    int n = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a number: from_chars would accept "4x" as 4, but `end` then stops
    // before the "x". With five pictures "4" is the last valid index, and "5" and "-1" are
    // refused.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < 0 ||
        static_cast<std::size_t>(n) >= dailySprites.size()) {
        engine::Log::Error("Level: the picture index \"" + text + "\" of " + pictureTerm +
                           " is not in the set of " + std::to_string(dailySprites.size()) +
                           " pictures; the level has no picture");
        return;
    }
    dailyPic = dailySprites[n];
}

}  // namespace tilefall
