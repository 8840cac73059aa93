// Durable preference writes and reads. Each benchmark works in a fresh folder made under
// TILEFALL_BENCH_DIR (else the system's temporary folder) and removes it afterwards; point
// TILEFALL_BENCH_DIR at a disk folder when the temporary folder lives in memory, since memory
// would hide the cost of syncing.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/SqlitePreferences.h"

namespace {

class BenchFolder {
  public:
    BenchFolder() {
        const char* base = std::getenv("TILEFALL_BENCH_DIR");
        std::string pattern =
            ((base && *base) ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
            "tilefall-bench-XXXXXX";
        if (mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    // A store in the folder, or nothing when no folder could be made.
    std::shared_ptr<engine::SqlitePreferences> Open() const {
        return dir_.empty() ? nullptr : engine::SqlitePreferences::Open(dir_ / "prefs.db");
    }

  private:
    std::filesystem::path dir_;
};

void BM_PreferencesDurableWrite(benchmark::State& state) {
    BenchFolder folder;
    auto prefs = folder.Open();
    if (!prefs) return state.SkipWithError("no store in a temporary folder");
    int i = 0;
    for (auto _ : state) prefs->SetInt("levelNum_last", ++i);
}
BENCHMARK(BM_PreferencesDurableWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PreferencesArrayWrite(benchmark::State& state) {
    BenchFolder folder;
    auto prefs = folder.Open();
    if (!prefs) return state.SkipWithError("no store in a temporary folder");
    std::vector<int> rows(60, 3);
    for (auto _ : state) prefs->SetIntArray("Level_WordObjects_rows", rows);
}
BENCHMARK(BM_PreferencesArrayWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PreferencesRead(benchmark::State& state) {
    BenchFolder folder;
    auto prefs = folder.Open();
    if (!prefs) return state.SkipWithError("no store in a temporary folder");
    prefs->SetString("Level_foundedWords", "CAT");
    for (auto _ : state) benchmark::DoNotOptimize(prefs->GetString("Level_foundedWords"));
}
BENCHMARK(BM_PreferencesRead);

}  // namespace
