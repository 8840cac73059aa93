/*
 * Reads, checks and rewrites the reported words. Read fetches the stored text and hands it to
 * Parse, which runs each element through ReadEntry and keeps those that pass. Contains and Add
 * both go through Read on every call, so no copy of the list is held between calls.
 */
#include "play/MissingWordReports.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace tilefall {

namespace {

// The comparison is exact, so a difference in case makes another word. Level and type take no
// part: the same word met on a later level counts as known.
bool Same(const MissingWordReports::Report& r, const std::string& word, const std::string& language) {
    return r.word == word && r.language == language;
}

// One stored entry; empty when it reads, else the reason it does not.
std::string ReadEntry(const nlohmann::json& entry, MissingWordReports::Report& report) {
    if (!entry.is_object()) return "is no object";
    const auto word = entry.find("word");
    const auto language = entry.find("language");
    const auto level = entry.find("level");
    // An empty word is refused like a missing one, while an empty language is accepted below.
    if (word == entry.end() || !word->is_string() || word->get_ref<const std::string&>().empty())
        return "has no word";
    if (language == entry.end() || !language->is_string()) return "has no language";
    if (level == entry.end() || !level->is_number_integer()) return "has no level number";
    report.word = word->get<std::string>();
    report.language = language->get<std::string>();
    report.level = level->get<int>();
    report.type = LevelType::Normal;
    // A missing type means a normal level, which is how Entry writes one. A type that is present
    // but not recognised rejects the whole entry instead of passing as normal.
    if (const auto type = entry.find("type"); type != entry.end()) {
        const auto parsed = type->is_string() ? ParseLevelType(type->get<std::string>()) : std::nullopt;
        if (!parsed) return "has an unknown level type";
        report.type = *parsed;
    }
    return {};
}

nlohmann::json Entry(const MissingWordReports::Report& r) {
    nlohmann::json entry = {{"word", r.word}, {"language", r.language}, {"level", r.level}};
    if (r.type != LevelType::Normal) entry["type"] = std::string(LevelTypeName(r.type));
    return entry;
}

}  // namespace

std::string MissingWordReports::Report::LevelText() const {
    const std::string number = std::to_string(level);
    return type == LevelType::Normal ? number : std::string(LevelTypeName(type)) + " " + number;
}

std::vector<MissingWordReports::Report> MissingWordReports::Parse(std::string_view text,
                                                                  std::vector<std::string>& warnings) {
    std::vector<Report> reports;
    // With exceptions turned off, broken JSON gives a discarded value that is not an array, so it
    // takes the same warning path as valid JSON of another kind.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        warnings.push_back(std::string(kKey) + ": the stored value is not a list of reports; skipped");
        return reports;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        Report report;
        if (const std::string why = ReadEntry(list[i], report); !why.empty()) {
            // Positions in the warnings count from one, so element 0 is "report 1".
            warnings.push_back(std::string(kKey) + ": report " + std::to_string(i + 1) + " " + why +
                               "; skipped");
            continue;
        }
        reports.push_back(std::move(report));
    }
    return reports;
}

std::vector<MissingWordReports::Report> MissingWordReports::Read(const engine::Preferences& store,
                                                                 std::vector<std::string>& warnings) {
    // The iterator below is used without an end check and relies on this test.
    if (!store.HasKey(kKey)) return {};
    const auto& values = store.Values();
    const auto it = values.find(kKey);
    if (!std::holds_alternative<std::string>(it->second)) {
        warnings.push_back(std::string(kKey) + ": the stored value is not a text; skipped");
        return {};
    }
    return Parse(std::get<std::string>(it->second), warnings);
}

bool MissingWordReports::Contains(const engine::Preferences& store, const std::string& word,
                                  const std::string& language) {
    // These warnings are dropped, because this is only a question; Add logs them when it rewrites
    // the list.
    std::vector<std::string> warnings;
    for (const Report& r : Read(store, warnings))
        if (Same(r, word, language)) return true;
    return false;
}

MissingWordReports::Outcome MissingWordReports::Add(engine::Preferences& store, const Report& report) {
    std::vector<std::string> warnings;
    const std::vector<Report> reports = Read(store, warnings);
    // What does not read is dropped when the list is written again: say so once, here.
    for (const std::string& line : warnings) engine::Log::Warning(line);
    for (const Report& r : reports)
        if (Same(r, report.word, report.language)) return Outcome::known;
    // Tested after the search, so a word already stored gives known even when the list is full.
    // With 499 readable reports one more is stored; with 500 the result is full and the store is
    // left untouched.
    if (reports.size() >= kMaxReports) {
        engine::Log::Warning(std::string(kKey) + ": " + std::to_string(kMaxReports) +
                             " reports are kept already; this one is not");
        return Outcome::full;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const Report& r : reports) list.push_back(Entry(r));
    list.push_back(Entry(report));
    // The replace handler puts a replacement character where a text is not valid UTF-8; the
    // default handler would throw. The indent of -1 keeps the list on one line.
    store.SetString(kKey, list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return Outcome::added;
}

}  // namespace tilefall
