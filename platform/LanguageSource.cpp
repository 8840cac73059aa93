/*
 * Merges CSV tables into one map from term to texts, where a text's position is its language's
 * index. LoadFolder collects the files, LoadFile reads each one and LoadText parses it, mapping
 * the table's own columns to the shared indexes. AddLanguage only appends, so an index stays valid
 * until Clear.
 */
#include "platform/LanguageSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "platform/TermCsv.h"

namespace platform {

namespace {

std::string Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

}  // namespace

int LanguageSource::LanguageIndex(std::string_view name) const {
    auto it = std::find(languages_.begin(), languages_.end(), name);
    return it == languages_.end() ? -1 : static_cast<int>(it - languages_.begin());
}

int LanguageSource::AddLanguage(const std::string& name) {
    int index = LanguageIndex(name);
    if (index >= 0) return index;
    languages_.push_back(name);
    return static_cast<int>(languages_.size()) - 1;
}

const std::string* LanguageSource::Find(const std::string& term, int language) const {
    auto it = terms_.find(term);
    // A negative index is accepted, so the -1 of LanguageIndex can be passed straight in.
    if (it == terms_.end() || language < 0) return nullptr;
    const auto& texts = it->second;
    if (static_cast<std::size_t>(language) >= texts.size() || texts[language].empty()) return nullptr;
    // The pointer leads into the map's own storage: loading more tables or Clear can invalidate
    // it, so copy the text to keep it.
    return &texts[language];
}

void LanguageSource::Clear() {
    languages_.clear();
    terms_.clear();
}

bool LanguageSource::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Localization: cannot read the table " + file.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        engine::Log::Error("Localization: cannot read the table " + file.string());
        return false;
    }
    return LoadText(text.str(), file.stem().string(), file.string());
}

bool LanguageSource::LoadText(std::string_view csv, std::string_view category, std::string_view origin) {
    std::vector<TermCsv::Row> rows;
    std::string error;
    // A parse error is logged but does not end the load: the rows that were delivered are still
    // used if the header passes the next test.
    if (!TermCsv::Parse(csv, rows, error)) {
        engine::Log::Error("Localization: the table " + std::string(origin) +
                           " has unreadable records: " + error);
    }
    if (rows.empty() || rows[0].empty() || Trimmed(rows[0][0]) != "Term") {
        engine::Log::Error("Localization: the table " + std::string(origin) +
                           " is skipped: its first cell is not \"Term\"");
        return false;
    }
    // Column c of the table holds language columnLanguage[c].
    std::vector<int> columnLanguage(rows[0].size(), -1);
    // A blank header keeps -1 and its column is skipped. With no languages loaded yet, the header
    // Term,English,,Persian gives {-1, 0, -1, 1}.
    for (std::size_t c = 1; c < rows[0].size(); c++) {
        std::string name = Trimmed(rows[0][c]);
        if (!name.empty()) columnLanguage[c] = AddLanguage(name);
    }
    const std::string prefix = std::string(category) + "/";
    for (std::size_t r = 1; r < rows.size(); r++) {
        const TermCsv::Row& row = rows[r];
        std::string key = Trimmed(row[0]);
        if (key.empty()) continue;
        if (row.size() > columnLanguage.size()) {
            engine::Log::Warning("Localization: " + std::string(origin) + ": the term " + key +
                                 " has more cells than the header; the extra cells are ignored");
        }
        // The entry is made even when every cell is empty, so HasTerm can be true while Find
        // returns nullptr.
        auto& texts = terms_[prefix + key];
        for (std::size_t c = 1; c < row.size() && c < columnLanguage.size(); c++) {
            const int lang = columnLanguage[c];
            // An empty cell leaves the text of an earlier table alone; a filled one replaces it,
            // so the later table wins.
            if (lang < 0 || row[c].empty()) continue;
            // Grows just far enough: a first text for language 3 makes four entries, the first
            // three empty.
            if (texts.size() <= static_cast<std::size_t>(lang)) texts.resize(lang + 1);
            texts[lang] = row[c];
        }
    }
    return true;
}

std::size_t LanguageSource::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error_code forms report a failure instead of throwing. An error ends the walk, and the
    // files found before it are still loaded.
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() == ".csv") files.push_back(it->path());
    }
    if (ec) {
        engine::Log::Error("Localization: cannot read the folder " + folder.string() + ": " + ec.message());
    }
    // Directory order is unspecified; sorting fixes the language indexes and which of two tables
    // wins within this folder.
    std::sort(files.begin(), files.end());
    std::size_t loaded = 0;
    for (const auto& f : files) loaded += LoadFile(f) ? 1 : 0;
    return loaded;
}

std::size_t LanguageSource::LoadContent(const std::filesystem::path& contentFolder) {
    return LoadFolder(contentFolder / "texts") + LoadFolder(contentFolder / "sheets");
}

}  // namespace platform
