#pragma once
// A play-screen slice for the top board: the real controller and its pooled pieces in a scene on
// the simulated clock, an in-memory store, term tables as CSV text, and the shared level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/TopBoardController.h"
#include "board/TopBoardPrefabs.h"
#include "board/TopBoardRig.h"
#include "board/TopWordController.h"
#include "board/TopWordLetterController.h"
#include "core/Events.h"
#include "core/UIColor.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/Engine.h"
#include "engine/FixedMetricsFontService.h"
#include "engine/FontService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "level/LevelHolder.h"
#include "platform/LocalizationManager.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {

inline const char* kTopBoardUITable =
    "Term,English,Persian\n"
    "Language,empty,Persian\n"
    "RTL,no,yes\n";

// Built-in slot limits: 40..80 from level 6 on, 60..100 for levels 1 to 5.
inline const char* kTopBoardGameplay =
    R"({"topBoardMinCellSize_default":40,"topBoardMaxCellSize_default":80,"maxEarlyLevelNumber":5,)"
    R"("topBoardMinCellSize_earlyLevels":60,"topBoardMaxCellSize_earlyLevels":100})";

// The store and localization of one process around a top-board rig; a "restart" builds a new
// one over the same store.
struct TopBoardProcess {
    explicit TopBoardProcess(std::shared_ptr<engine::Preferences> store, float boardWidth = 700.f)
        : prefs(Install(std::move(store))), rig(boardWidth, kTopBoardGameplay) {
        rig.numbers().normalLevelCounter = [this] { return levelNumLast; };
    }
    static std::shared_ptr<engine::Preferences> Install(std::shared_ptr<engine::Preferences> store) {
        engine::Preferences::SetCurrent(store);
        engine::FontService::Set(std::make_shared<engine::FixedMetricsFontService>());
        auto loc = std::make_shared<platform::LocalizationManager>();
        platform::LocalizationManager::SetCurrent(loc);
        EXPECT_TRUE(loc->Source().LoadText(kTopBoardUITable, "UISheet", "UISheet"));
        return store;
    }

    void Build(const std::vector<std::string>& words, int number = 10) { rig.Build(words, number); }
    TopWordController* Word(const std::string& stackWord) const { return rig.Word(stackWord); }
    // Letters of a word in reading order: '*' shown, '.' hidden.
    std::string Shown(const std::string& stackWord) const {
        const TopWordController* w = Word(stackWord);
        std::string out;
        if (!w) return out;
        for (int r = 0; r < static_cast<int>(w->letters.size()); ++r)
            out += w->letters[w->SlotOfLetter(r)]->letterShown() ? '*' : '.';
        return out;
    }

    ServiceSlots slots;  // first: every service slot at its default before and after
    std::shared_ptr<engine::Preferences> prefs;
    TopBoardRig rig;
    int levelNumLast = 10;
    engine::Engine& engine = rig.engine();
    Events& events = rig.events();
    Level& level = rig.level();
    UIColor& uiColor = rig.colors();
    engine::GameObject* canvas = &rig.canvas();
    TopBoardController* board = &rig.board();
};

}  // namespace tilefall::test
