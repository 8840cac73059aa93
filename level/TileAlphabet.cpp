/*
 * Loads a language's letters from a text file and finds characters of a word that are not among
 * them. ForLanguage checks the name, looks the file up in a cache shared by the whole process and
 * calls Load on a miss. Load gives up on the whole file at the first bad line, so an alphabet is
 * either complete or absent.
 */
#include "level/TileAlphabet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "level/CodePoints.h"

namespace tilefall {

namespace {

// Alphabet files read so far, by path; an entry never changes once read.
using Loaded = std::map<std::filesystem::path, std::optional<TileAlphabet>>;

// ForLanguage returns pointers into this map; they stay valid because adding entries does not move
// the others.
Loaded& Cache() {
    static Loaded loaded;
    return loaded;
}

// Language names are letters only, so a name never leaves the folder.
bool IsPlainName(const std::string& name) {
    // The parameter is unsigned char because isalpha is undefined for the negative values a plain
    // char can hold.
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c); });
}

}  // namespace

TileAlphabet::TileAlphabet(std::u32string letters) : letters_(std::move(letters)) {}

std::optional<TileAlphabet> TileAlphabet::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Alphabet: cannot read " + file.string());
        return std::nullopt;
    }
    std::u32string letters;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // The file is opened as binary, so a Windows line end leaves its "\r", which would count
        // as a second character and fail the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::u32string letter = CodePoints::Decode(line);
        // Exactly one code point is allowed: a letter written as a base plus a combining mark has
        // two and rejects the file.
        if (letter.size() != 1 || letter[0] == CodePoints::kReplacement || letter[0] == U' ') {
            engine::Log::Error("Alphabet: line " + std::to_string(lineNumber) + " of " + file.string() +
                               " is not one letter: \"" + line + "\"");
            return std::nullopt;
        }
        // Repeats are dropped without a message, and the first occurrence sets the order.
        if (letters.find(letter[0]) == std::u32string::npos) letters += letter[0];
    }
    return TileAlphabet(std::move(letters));
}

const TileAlphabet* TileAlphabet::ForLanguage(const std::string& language) {
    return ForLanguage(Root(), language);
}

const TileAlphabet* TileAlphabet::ForLanguage(const std::filesystem::path& root,
                                              const std::string& language) {
    if (!IsPlainName(language)) return nullptr;
    const std::filesystem::path file = root / (language + ".txt");
    auto& loaded = Cache();
    auto it = loaded.find(file);
    // A failed load is stored as an empty optional, so later calls return null without reading the
    // file or logging again.
    if (it == loaded.end()) it = loaded.emplace(file, Load(file)).first;
    return it->second ? &*it->second : nullptr;
}

std::filesystem::path TileAlphabet::Root() {
    return engine::DataFolders::InstalledOr(
        "content/alphabets", std::filesystem::path(TILEFALL_SOURCE_DIR) / "content" / "alphabets");
}

// Tests one code point at a time and stops at the first that is not in the alphabet; an empty word
// gives nothing.
std::optional<char32_t> TileAlphabet::FirstForeign(std::u32string_view word) const {
    for (char32_t c : word)
        if (!Contains(c)) return c;
    return std::nullopt;
}

}  // namespace tilefall
