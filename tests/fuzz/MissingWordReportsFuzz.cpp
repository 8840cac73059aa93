// The stored missing-word reports as a damaged or edited store may hold them: read back, a report
// added and looked up. Nothing may crash; what is written again reads back whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "play/MissingWordReports.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    using tilefall::MissingWordReports;
    engine::MemoryPreferences store;
    store.SetString(MissingWordReports::kKey, std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> warnings;
    const auto before = MissingWordReports::Read(store, warnings);
    const MissingWordReports::Report report{"QZX", "English", tilefall::LevelType::Daily, 3};
    const auto outcome = MissingWordReports::Add(store, report);
    warnings.clear();
    const auto after = MissingWordReports::Read(store, warnings);
    if (outcome == MissingWordReports::Outcome::added &&
        (!warnings.empty() || after.size() != before.size() + 1 ||
         !MissingWordReports::Contains(store, report.word, report.language)))
        std::abort();
    return 0;
}
