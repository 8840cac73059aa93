// Loading one level with the term tables already in memory, as every level start does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/RandomXor32.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "level/Level.h"
#include "level/LevelNumbers.h"
#include "platform/LocalizationManager.h"

namespace {

// Level 8 is the level in progress.
struct Loader {
    Loader() {
        numbers.normalLevelCounter = [] { return 8; };
    }
    void Load(int index) { level.LoadLevelData(index, tilefall::LevelType::Normal, numbers, generator); }
    tilefall::LevelNumbers numbers;
    tilefall::RandomXor32 generator;
    tilefall::Level level;
};

void Setup(const char* language) {
    static std::shared_ptr<platform::LocalizationManager> loc = [] {
        auto l = std::make_shared<platform::LocalizationManager>();
        l->Source().LoadContent(std::string(TILEFALL_SOURCE_DIR) + "/content");
        return l;
    }();
    loc->SetCurrentLanguage(language);
    platform::LocalizationManager::SetCurrent(loc);
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
}

// The level in progress: stale-state check, seed, found words.
void BM_LoadLevelInProgress(benchmark::State& state, const char* language) {
    Setup(language);
    Loader loader;
    for (auto _ : state) {
        loader.Load(8);
        benchmark::DoNotOptimize(loader.level.mainWords.data());
    }
}
BENCHMARK_CAPTURE(BM_LoadLevelInProgress, English, "English");
BENCHMARK_CAPTURE(BM_LoadLevelInProgress, Persian, "Persian");

// A replayed earlier sentence level.
void BM_LoadEarlierSentenceLevel(benchmark::State& state) {
    Setup("English");
    Loader loader;
    for (auto _ : state) {
        loader.Load(3);
        benchmark::DoNotOptimize(loader.level.sentences.data());
    }
}
BENCHMARK(BM_LoadEarlierSentenceLevel);

}  // namespace
