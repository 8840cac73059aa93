// Loading one level with the term tables already in memory, as every level start does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "level/Level.h"
#include "level/LevelHolder.h"
#include "platform/LocalizationManager.h"

namespace {

void Setup(const char* language) {
    static std::shared_ptr<platform::LocalizationManager> loc = [] {
        auto l = std::make_shared<platform::LocalizationManager>();
        l->Source().LoadContent(std::string(TILEFALL_SOURCE_DIR) + "/content");
        return l;
    }();
    loc->SetCurrentLanguage(language);
    platform::LocalizationManager::SetCurrent(loc);
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    tilefall::LevelHolder::levelType = tilefall::LevelType::Normal;
    tilefall::LevelHolder::normalLevelCounter = [] { return 8; };
}

// The level in progress: stale-state check, seed, found words.
void BM_LoadLevelInProgress(benchmark::State& state, const char* language) {
    Setup(language);
    for (auto _ : state) {
        tilefall::Level::Instance().LoadLevelData(8, tilefall::LevelType::Normal);
        benchmark::DoNotOptimize(tilefall::Level::Instance().mainWords.data());
    }
    tilefall::LevelHolder::normalLevelCounter = nullptr;
}
BENCHMARK_CAPTURE(BM_LoadLevelInProgress, English, "English");
BENCHMARK_CAPTURE(BM_LoadLevelInProgress, Persian, "Persian");

// A replayed earlier sentence level.
void BM_LoadEarlierSentenceLevel(benchmark::State& state) {
    Setup("English");
    for (auto _ : state) {
        tilefall::Level::Instance().LoadLevelData(3, tilefall::LevelType::Normal);
        benchmark::DoNotOptimize(tilefall::Level::Instance().sentences.data());
    }
    tilefall::LevelHolder::normalLevelCounter = nullptr;
}
BENCHMARK(BM_LoadEarlierSentenceLevel);

}  // namespace
