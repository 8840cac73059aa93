#pragma once
// The words players reported as missing, kept in the preferences store under one key as a JSON
// list of {"word", "language", "level"} (and "type" for a level that is not a normal one), one
// report per word and language. The texts are the player's: they are read back with care, a
// value that does not read is skipped with a warning line.
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelType.h"

namespace engine {
class Preferences;
}

namespace tilefall {

class MissingWordReports {
  public:
    static constexpr const char* kKey = "missingWordReports";
    // Reports beyond this many are sent but not kept (the list is rewritten whole on each report).
    static constexpr std::size_t kMaxReports = 500;

    struct Report {
        std::string word;
        std::string language;
        LevelType type = LevelType::Normal;
        int level = 0;
        // "12" for a normal level, "Daily 3" for a level of another type.
        std::string LevelText() const;
    };

    // The stored reports; each entry that does not read adds a line to `warnings`.
    static std::vector<Report> Read(const engine::Preferences& store, std::vector<std::string>& warnings);
    // The reports of a stored text, as Read takes them.
    static std::vector<Report> Parse(std::string_view text, std::vector<std::string>& warnings);
    static bool Contains(const engine::Preferences& store, const std::string& word,
                         const std::string& language);
    enum class Outcome { added, known, full };
    // Stores the report unless its word and language are stored already or the list is full.
    static Outcome Add(engine::Preferences& store, const Report& report);
};

}  // namespace tilefall
