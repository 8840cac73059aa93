#pragma once
// Checks a content folder the way each language's player meets it: every level sheet of every
// language on its own (no fall-back to another language) and the interface tables of texts/.
// Errors name the term: a levels count that is no count or does not match the levels present,
// a word of fewer than 2 or more than 8 tile letters (spaces and joiners do not count), a letter
// outside the language's alphabet, two words equal in tile letters, a seed that is no unsigned
// 32-bit decimal, a sentence level whose "#" count differs from its word count, a daily picture
// index outside its set, an interface term missing in a language, a term the game asks for
// (SetGameTerms) that a language lacks, and a board that needs more than kMaxReshuffles automatic
// reshuffles before a word is readable.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelType.h"
#include "platform/LanguageSource.h"

namespace tilefall {

class TileAlphabet;

class ContentLinter {
  public:
    static constexpr int kMaxReshuffles = 3;
    // The length of a level word in tile letters, as content/README.md gives it.
    static constexpr std::size_t kMinWordLetters = 2;
    static constexpr std::size_t kMaxWordLetters = 8;

    struct Error {
        std::string language;  // "" for an error of a whole table
        std::string sheet;
        std::string term;  // "Category/Key"
        std::string message;
    };
    struct SheetReport {
        std::string language;
        std::string sheet;
        bool levelSheet = false;
        int levels = 0;  // levels present (level sheets) or terms (interface tables)
        int errors = 0;
    };
    struct BoardLevel {
        const std::vector<std::string>& stackWords;  // in level order, without repeats
        std::uint32_t seed;
        LevelType type;
        int number;
    };
    // Automatic reshuffles the level's new board needs before a word is readable.
    using BoardCheck = std::function<int(const BoardLevel&)>;

    explicit ContentLinter(std::filesystem::path contentFolder);

    // The terms the game asks for, each checked in every language (none without it).
    void SetGameTerms(std::span<const std::string_view> terms) { gameTerms_ = terms; }
    // Without a board check the boards are not built.
    void SetBoardCheck(BoardCheck check) { boardCheck_ = std::move(check); }

    // The content's languages, in column order.
    const std::vector<std::string>& Languages() const { return source_.Languages(); }
    // Checks the given languages (all when empty). Unknown names are ignored; see Languages().
    void Run(const std::vector<std::string>& languages = {});

    const std::vector<Error>& errors() const { return errors_; }
    const std::vector<SheetReport>& sheets() const { return sheets_; }

  private:
    struct Table {
        std::string category;
        bool interface = false;
        std::vector<std::string> keys;  // in file order
    };

    void ReadTables();
    void ReadFolder(const std::filesystem::path& folder, bool interface);
    void CheckLevelSheet(const std::string& language, LevelType type);
    void CheckLevel(const std::string& language, LevelType type, int number, SheetReport& report);
    void CheckWords(const std::string& language, const std::string& term,
                    const std::vector<std::string>& words, SheetReport& report, bool& wordsOk);
    void CheckInterface(const std::string& language, const Table& table);
    // Every term the game asks for has a text in the language.
    void CheckGameTerms(const std::string& language);
    const std::string* Text(const std::string& term, const std::string& language) const;
    const Table* FindTable(const std::string& category) const;
    void Add(SheetReport* report, Error error);

    std::filesystem::path folder_;
    platform::LanguageSource source_;
    std::vector<Table> tables_;
    BoardCheck boardCheck_;
    std::span<const std::string_view> gameTerms_;
    std::vector<Error> errors_;
    std::vector<SheetReport> sheets_;
};

}  // namespace tilefall
