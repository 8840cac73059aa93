// Term tables and level sheets as a translator's spreadsheet or a damaged download may hand
// them over: parsed and merged as the game loads them, then read back term by term.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "platform/LanguageSource.h"
#include "platform/TermCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::LanguageSource source;
    source.LoadText(text, "LevelsSheet", "fuzz");
    std::vector<platform::TermCsv::Row> rows;
    std::string error;
    platform::TermCsv::Parse(text, rows, error);
    for (const auto& row : rows) {
        if (row.empty()) continue;
        for (int language = 0; language < static_cast<int>(source.Languages().size()); ++language)
            source.Find("LevelsSheet/" + row[0], language);
    }
    return 0;
}
