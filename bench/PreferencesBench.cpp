// Durable preference writes and reads on the local disk (the folder the benchmark runs in, since
// the temporary folder may live in memory and would hide the cost of syncing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/SqlitePreferences.h"

namespace {

std::filesystem::path BenchFile() {
    auto dir = std::filesystem::current_path() / "bench-prefs";
    std::filesystem::create_directories(dir);
    return dir / "prefs.db";
}

void BM_PreferencesDurableWrite(benchmark::State& state) {
    auto prefs = engine::SqlitePreferences::Open(BenchFile());
    int i = 0;
    for (auto _ : state) prefs->SetInt("levelNum_last", ++i);
}
BENCHMARK(BM_PreferencesDurableWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PreferencesArrayWrite(benchmark::State& state) {
    auto prefs = engine::SqlitePreferences::Open(BenchFile());
    std::vector<int> rows(60, 3);
    for (auto _ : state) prefs->SetIntArray("Level_WordObjects_rows", rows);
}
BENCHMARK(BM_PreferencesArrayWrite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PreferencesRead(benchmark::State& state) {
    auto prefs = engine::SqlitePreferences::Open(BenchFile());
    prefs->SetString("Level_foundedWords", "CAT");
    for (auto _ : state) benchmark::DoNotOptimize(prefs->GetString("Level_foundedWords"));
}
BENCHMARK(BM_PreferencesRead);

}  // namespace
