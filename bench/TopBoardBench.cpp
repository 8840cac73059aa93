// Building the top board at a level start (pooled words and slots reused), and a top hint.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "board/TopBoardController.h"
#include "board/TopBoardRig.h"
#include "board/VisibleWord.h"
#include "board/WordObject.h"
#include "engine/Engine.h"
#include "engine/FixedMetricsFontService.h"
#include "engine/FontService.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"

namespace {

const char* kGameplay =
    R"({"topBoardMinCellSize_default":40,"topBoardMaxCellSize_default":80,"maxEarlyLevelNumber":0,)"
    R"("topBoardMinCellSize_earlyLevels":40,"topBoardMaxCellSize_earlyLevels":80})";

const std::vector<std::string> kWords = {"giraffe", "cat",  "horse", "dog",   "bird",
                                         "zebra",   "lion", "tiger", "camel", "sheep"};

void Setup() {
    engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    engine::FontService::Set(std::make_shared<engine::FixedMetricsFontService>());
}

// Ten words on a phone-wide board; after the first build every piece comes from the pools.
void BM_BuildOrdinaryTopBoard(benchmark::State& state) {
    Setup();
    tilefall::TopBoardRig rig(1080.f, kGameplay);
    rig.numbers().normalLevelCounter = [] { return 10; };
    for (auto _ : state) {
        rig.Build(kWords, 10);
        rig.engine().Step(1.0 / 60);  // the pools take back last build's pieces
        benchmark::DoNotOptimize(rig.board().TopWords.data());
    }
}
BENCHMARK(BM_BuildOrdinaryTopBoard);

// Sentence level: the text pieces are measured at every line height until the line fits.
void BM_BuildSentenceTopBoard(benchmark::State& state) {
    Setup();
    tilefall::TopBoardRig rig(1080.f, kGameplay);
    rig.numbers().normalLevelCounter = [] { return 10; };
    rig.level().sentenceType = true;
    rig.level().sentences = {"The # has a long neck", "A # and a # are friends", "The # sleeps all day"};
    for (auto _ : state) {
        rig.Build({"giraffe", "cat", "dog", "lion"}, 10);
        rig.engine().Step(1.0 / 60);
        benchmark::DoNotOptimize(rig.board().TopWords.data());
    }
}
BENCHMARK(BM_BuildSentenceTopBoard);

}  // namespace
