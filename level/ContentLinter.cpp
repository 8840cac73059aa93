/*
 * Collects content errors in two stages. The constructor reads the CSV tables, keeping their keys
 * in tables_ and their texts in source_; Run then goes through the languages, checking alphabet,
 * level sheets, interface tables and game terms against both. Findings pass through Add into
 * errors_, and each checked sheet leaves a summary in sheets_. The game terms and the board check
 * must be set before Run to have an effect, and a second Run adds to the earlier results.
 */
#include "level/ContentLinter.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "level/CodePoints.h"
#include "level/Level.h"
#include "level/LevelPictureSets.h"
#include "level/LevelSubject.h"
#include "level/LevelsSheetManager.h"
#include "level/RandomSeedManager.h"
#include "level/TileAlphabet.h"
#include "level/WordNormalizer.h"
#include "platform/TermCsv.h"

namespace tilefall {

namespace {

// The level sheets that are checked in each language, in the order of their reports.
constexpr LevelType kLevelTypes[] = {LevelType::Normal, LevelType::Daily, LevelType::DailyOnePic};

// Cuts spaces and tabs only; a text of nothing else comes back empty.
std::string Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// A decimal count as the game reads one: digits only, no sign, no spaces.
std::optional<int> ParseCount(std::string_view text) {
    // The digit test is needed because from_chars would accept a minus sign, and the empty test
    // because all_of is true for an empty text.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still overflow an int, which from_chars reports through ec; such a count is
    // refused, not cut short.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The level number of a key "Level12" (the path's key part followed by a number with no padding).
std::optional<int> LevelNumberOf(std::string_view key, std::string_view prefix) {
    // A key equal to the prefix has no number, and the size test also makes digits[0] below valid.
    if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = key.substr(prefix.size());
    // Refusing a leading zero gives each level one spelling: "Level12" is 12, while "Level012" is
    // no level term.
    if (digits[0] == '0') return std::nullopt;
    auto n = ParseCount(digits);
    if (n && *n > 0) return n;
    return std::nullopt;
}

std::string Category(std::string_view path) {
    return std::string(path.substr(0, path.find('/')));
}

// Without a slash, npos + 1 wraps to 0 and the whole path is returned, as Category does too.
std::string KeyPart(std::string_view path) {
    const auto slash = path.find('/');
    return std::string(path.substr(slash + 1));
}

std::string Term(std::string_view path, int number) {
    return std::string(path) + std::to_string(number);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

// Errors found while reading the tables are already in errors() before Run is called.
ContentLinter::ContentLinter(std::filesystem::path contentFolder) : folder_(std::move(contentFolder)) {
    ReadTables();
}

void ContentLinter::ReadTables() {
    ReadFolder(folder_ / "texts", true);
    ReadFolder(folder_ / "sheets", false);
}

// Reads the CSV files below the folder, subfolders included, each as one table named after the
// file's stem. A file that fails a check is reported and left out, and the others are still read.
// The interface flag decides whether Run passes the table to CheckInterface.
void ContentLinter::ReadFolder(const std::filesystem::path& folder, bool interface) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error_code forms end the walk instead of throwing, so a folder that cannot be opened
    // yields no tables.
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".csv") files.push_back(it->path());
    // Directory order is unspecified; sorting makes the order of tables and errors repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string category = file.stem().string();
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<platform::TermCsv::Row> rows;
        std::string error;
        // The stream is tested first, so Parse does not run on a file that failed to open, and the
        // message then says "unreadable" in place of the parser's error.
        if (!in || !platform::TermCsv::Parse(text.str(), rows, error)) {
            Add(nullptr,
                {"", category, category, "the table cannot be read: " + (in ? error : "unreadable")});
            continue;
        }
        if (rows.empty() || rows[0].empty() || Trimmed(rows[0][0]) != "Term") {
            Add(nullptr, {"", category, category, "the table's first cell is not \"Term\""});
            continue;
        }
        Table table{category, interface, {}};
        // Repeats are looked for within one file only. The first row of a term supplies the key,
        // later ones are reported, and rows with a blank first cell are skipped.
        std::set<std::string> seen;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            std::string key = Trimmed(rows[r][0]);
            if (key.empty()) continue;
            if (!seen.insert(key).second) {
                Add(nullptr, {"", category, category + "/" + key, "the term appears twice in the table"});
                continue;
            }
            table.keys.push_back(std::move(key));
        }
        // The texts are loaded only once the table has passed the checks above, so a rejected file
        // adds neither keys nor texts.
        source_.LoadFile(file);
        tables_.push_back(std::move(table));
    }
}

// Loops over the content's languages and not the argument, so reports follow column order and a
// language asked for twice is checked once.
void ContentLinter::Run(const std::vector<std::string>& languages) {
    for (const std::string& language : Languages()) {
        if (!languages.empty() && std::find(languages.begin(), languages.end(), language) == languages.end())
            continue;
        // A missing alphabet does not stop the other checks; CheckWords then leaves out only the
        // test for foreign letters.
        if (!TileAlphabet::ForLanguage(folder_ / "alphabets", language))
            Add(nullptr, {language, "alphabets", "alphabets/" + language + ".txt",
                          "the language has no tile alphabet (one letter a line)"});
        for (LevelType type : kLevelTypes) CheckLevelSheet(language, type);
        for (const Table& table : tables_)
            if (table.interface) CheckInterface(language, table);
        CheckGameTerms(language);
    }
}

void ContentLinter::CheckGameTerms(const std::string& language) {
    for (std::string_view name : gameTerms_) {
        const std::string term(name);
        if (Text(term, language)) continue;
        // What remains to report is a term whose category has no table, or whose table does not
        // list its key.
        const Table* table = FindTable(Category(term));
        const std::string key = KeyPart(term);
        // A term of the table without this language's text is reported with its table.
        if (table && std::find(table->keys.begin(), table->keys.end(), key) != table->keys.end()) continue;
        Add(nullptr,
            {language, Category(term), term, "the game asks for it, but " + language + " has no text"});
    }
}

// Finds which level numbers have a text in the language, compares them with the levels count, and
// then checks each level found. The count and the levels are read separately, so a bad count does
// not keep the levels from being checked.
void ContentLinter::CheckLevelSheet(const std::string& language, LevelType type) {
    const auto& sheet = LevelsSheetManager::getSheetData(type);
    const std::string category = Category(sheet.levelsSheetPath);
    const std::string levelKey = KeyPart(sheet.levelsSheetPath);
    const std::string countKey = KeyPart(sheet.levelsCountPath);
    SheetReport report{language, category, true, 0, 0};

    // A set keeps the numbers in rising order, so the errors and level checks below come out in
    // level order.
    std::set<int> present;
    if (const Table* table = FindTable(category)) {
        for (const std::string& key : table->keys) {
            // A key without a text in this language is skipped here; if the count covers it, it is
            // reported below as a missing level.
            if (key == countKey || !Text(category + "/" + key, language)) continue;
            if (auto n = LevelNumberOf(key, levelKey)) {
                present.insert(*n);
            } else {
                Add(&report, {language, category, category + "/" + key,
                              "not a level term (" + levelKey + "<n> or " + countKey + ")"});
            }
        }
    }
    const std::string countTerm(sheet.levelsCountPath);
    if (const std::string* countText = Text(countTerm, language)) {
        const auto count = ParseCount(*countText);
        if (!count) {
            Add(&report, {language, category, countTerm,
                          "the levels count " + Quoted(*countText) + " is not a decimal integer"});
        } else if (present.empty()) {
            // One error stands for the whole sheet here, instead of a gap that spans the full
            // count.
            Add(&report, {language, category, countTerm,
                          "the levels count is " + *countText + " but the language has no levels"});
        } else {
            for (int k = 1; k <= *count; ++k) {
                if (present.contains(k)) continue;
                // A run of missing levels becomes one error. With a count of 10 and levels 3 to 5
                // absent, k is 3, last moves on to 5 and the message reads "3 to 5"; setting k to
                // last then resumes the loop at 6.
                int last = k;
                while (last < *count && !present.contains(last + 1)) ++last;
                const std::string missing = last == k ? Term(sheet.levelsSheetPath, k) + " is"
                                                      : Term(sheet.levelsSheetPath, k) + " to " + levelKey +
                                                            std::to_string(last) + " are";
                Add(&report, {language, category, Term(sheet.levelsSheetPath, k),
                              missing + " missing: the levels count is " + *countText});
                k = last;
            }
            // Levels above the count are reported one by one: with a count of 10, level 12 is an
            // error.
            for (int n : present)
                if (n > *count)
                    Add(&report, {language, category, Term(sheet.levelsSheetPath, n),
                                  "beyond the levels count " + *countText});
        }
    } else if (!present.empty()) {
        Add(&report, {language, category, countTerm,
                      "missing, but the language has " + std::to_string(present.size()) + " levels"});
    }
    report.levels = static_cast<int>(present.size());
    // CheckLevel raises report.errors through the reference, so the report may be copied into
    // sheets_ only after this loop.
    for (int n : present) CheckLevel(language, type, n, report);
    sheets_.push_back(report);
}

// The number must come from the levels found by CheckLevelSheet: the level's text is dereferenced
// without a null test. Seed, subject and picture are looked up under the same number in the
// sheet's other paths, and a fault in one does not stop the checks of the rest.
void ContentLinter::CheckLevel(const std::string& language, LevelType type, int number, SheetReport& report) {
    const auto& sheet = LevelsSheetManager::getSheetData(type);
    const std::string category = report.sheet;
    const std::string term = Term(sheet.levelsSheetPath, number);
    const std::vector<std::string> words = Level::StackWordsOf(*Text(term, language));
    // CheckWords only ever clears this flag, so it stays true when no word was reported.
    bool wordsOk = true;
    CheckWords(language, term, words, report, wordsOk);

    const std::string seedTerm = Term(sheet.seedsPath, number);
    const std::string* seedText = Text(seedTerm, language);
    // The seed is empty both for a missing and for a malformed text; seedText tells the two apart
    // for the message.
    const auto seed = seedText ? RandomSeedManager::ParseSeed(*seedText) : std::nullopt;
    if (!seedText) {
        Add(&report, {language, category, seedTerm, "missing: the level has no seed"});
    } else if (!seed) {
        Add(&report, {language, category, seedTerm,
                      "the seed " + Quoted(*seedText) + " is not an unsigned 32-bit decimal"});
    }

    const std::string subjectTerm = Term(sheet.subjectsSheetPath, number);
    if (const std::string* subjectText = Text(subjectTerm, language)) {
        const LevelSubject subject = LevelSubject::Parse(*subjectText, false);
        std::size_t hidden = 0;
        // Counting bytes is enough, as "#" is ASCII and cannot occur inside a longer UTF-8
        // sequence. A sentence level of 5 words needs 5 of them over all its sentences together.
        for (const std::string& sentence : subject.sentences)
            hidden += static_cast<std::size_t>(std::count(sentence.begin(), sentence.end(), '#'));
        if (subject.sentenceType && hidden != words.size())
            Add(&report, {language, category, subjectTerm,
                          "the sentences hold " + std::to_string(hidden) + " \"#\" for " +
                              std::to_string(words.size()) + " words"});
    } else {
        Add(&report, {language, category, subjectTerm, "missing: the level has no subject"});
    }

    if (type == LevelType::DailyOnePic) {
        const std::string urlTerm = Term(sheet.picsURLSheetPath, number);
        const std::string setName = language + "_LevelsPics";
        const std::size_t pictures = LevelPictureSets::Load(folder_ / "pictures", setName).size();
        const std::string* indexText = Text(urlTerm, language);
        const auto index = indexText ? ParseCount(*indexText) : std::nullopt;
        if (!indexText) {
            Add(&report, {language, category, urlTerm, "missing: the level has no picture index"});
        } else if (!index || static_cast<std::size_t>(*index) >= pictures) {
            Add(&report, {language, category, urlTerm,
                          "the picture index " + Quoted(*indexText) + " is not in the picture set " +
                              setName + " (" + std::to_string(pictures) + " pictures)"});
        }
    }

    // The board is tried only with words that passed and a readable seed; subject and picture
    // errors do not prevent it. BoardLevel refers to the local word list, so the callback must not
    // keep it after returning.
    if (boardCheck_ && wordsOk && seed) {
        const int reshuffles = boardCheck_({words, *seed, type, number});
        // The limit itself is allowed: 3 reshuffles pass and 4 are an error.
        if (reshuffles > kMaxReshuffles)
            Add(&report, {language, category, term,
                          "the board of seed " + *seedText + " needs " + std::to_string(reshuffles) +
                              " automatic reshuffles before a word is readable (at most " +
                              std::to_string(kMaxReshuffles) + ")"});
    }
}

// Checks each word for length and foreign letters, then compares the words in pairs by their
// normalized form. Any error clears wordsOk, which keeps CheckLevel from building the board.
void ContentLinter::CheckWords(const std::string& language, const std::string& term,
                               const std::vector<std::string>& words, SheetReport& report, bool& wordsOk) {
    const TileAlphabet* alphabet = TileAlphabet::ForLanguage(folder_ / "alphabets", language);
    const WordNormalizer normalizer(language);
    // Runs parallel to words, one entry each even for faulty words, so the pair loop can use the
    // same index for both.
    std::vector<std::string> tiles;
    for (const std::string& word : words) {
        const std::u32string letters = CodePoints::Decode(word);
        tiles.push_back(normalizer.Normalize(word));
        // The length is counted in code points, not bytes: a word of two Arabic letters takes four
        // bytes but counts as 2.
        if (letters.size() < kMinWordLetters || letters.size() > kMaxWordLetters) {
            const std::string limit = letters.size() < kMinWordLetters
                                          ? "fewer than " + std::to_string(kMinWordLetters)
                                          : "more than " + std::to_string(kMaxWordLetters);
            // An empty word also falls under the minimum but gets its own message, since there is
            // nothing to quote.
            Add(&report, {language, report.sheet, term,
                          word.empty() ? "an empty word (a stray comma?)"
                                       : Quoted(word) + " has " + limit + " tile letters"});
            wordsOk = false;
        }
        if (!alphabet) continue;
        // Only the first foreign letter of a word is reported, so a word gives at most one error
        // of this kind.
        if (const auto foreign = alphabet->FirstForeign(letters)) {
            std::string message = Quoted(word) + ": the letter \"" +
                                  CodePoints::Encode(std::u32string(1, *foreign)) + "\" (" +
                                  CodePoints::Name(*foreign) + ") is not a " + language + " tile letter";
            // The normalized spelling is offered only when it differs from the word and has no
            // foreign letter itself.
            if (tiles.back() != word && !alphabet->FirstForeign(CodePoints::Decode(tiles.back())))
                message += "; in tile letters: " + Quoted(tiles.back());
            Add(&report, {language, report.sheet, term, message});
            wordsOk = false;
        }
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            // Empty forms are passed over, or two empty words would also be reported as the same
            // word.
            if (tiles[i].empty() || tiles[i] != tiles[j]) continue;
            // Each pair is compared once, so a word that stands three times gives three errors.
            // The message separates identical spellings from words that become equal only when
            // normalized.
            Add(&report,
                {language, report.sheet, term,
                 words[i] == words[j] ? Quoted(words[i]) + " appears twice"
                                      : Quoted(words[i]) + " and " + Quoted(words[j]) +
                                            " are the same word in tile letters (" + Quoted(tiles[i]) + ")"});
            wordsOk = false;
        }
    }
}

// For these tables the report's levels field holds the number of terms, the same for each
// language, whether or not the texts exist. The report is stored last so that it carries the final
// error count.
void ContentLinter::CheckInterface(const std::string& language, const Table& table) {
    SheetReport report{language, table.category, false, static_cast<int>(table.keys.size()), 0};
    for (const std::string& key : table.keys) {
        const std::string term = table.category + "/" + key;
        if (!Text(term, language)) Add(&report, {language, table.category, term, "no text in " + language});
    }
    sheets_.push_back(report);
}

// Null means that the language has no text for the term; callers rely on this to tell a missing
// text from a malformed one.
const std::string* ContentLinter::Text(const std::string& term, const std::string& language) const {
    return source_.Find(term, source_.LanguageIndex(language));
}

// Returns the first table of that name. The pointer stays valid during Run because tables_ grows
// only while the constructor reads the folders.
const ContentLinter::Table* ContentLinter::FindTable(const std::string& category) const {
    for (const Table& table : tables_)
        if (table.category == category) return &table;
    return nullptr;
}

// A null report marks an error that belongs to no sheet summary, such as an unreadable table or a
// missing alphabet. It is still listed in errors_, so the counts in sheets_ can add up to less
// than the full list.
void ContentLinter::Add(SheetReport* report, Error error) {
    if (report) ++report->errors;
    errors_.push_back(std::move(error));
}

}  // namespace tilefall
