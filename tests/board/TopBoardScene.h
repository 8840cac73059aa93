#pragma once
// A play-screen slice for the top board: the real controller and its pooled pieces in a scene on
// the simulated clock, an in-memory store, term tables as CSV text, and the shared level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/TopBoardController.h"
#include "board/TopBoardPrefabs.h"
#include "board/TopWordController.h"
#include "board/TopWordLetterController.h"
#include "board/UIColor.h"
#include "core/Events.h"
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

namespace tilefall::test {

inline const char* kTopBoardUITable =
    "Term,English,Persian\n"
    "Language,empty,Persian\n"
    "RTL,no,yes\n";

// Built-in slot limits: 40..80 from level 6 on, 60..100 for levels 1 to 5.
inline const char* kTopBoardGameplay =
    R"({"topBoardMinCellSize_default":40,"topBoardMaxCellSize_default":80,"maxEarlyLevelNumber":5,)"
    R"("topBoardMinCellSize_earlyLevels":60,"topBoardMaxCellSize_earlyLevels":100})";

// The engine, store and localization of one process; a "restart" builds a new one over the same
// store.
struct TopBoardProcess {
    explicit TopBoardProcess(std::shared_ptr<engine::Preferences> store, float boardWidth = 700.f)
        : prefs(std::move(store)) {
        engine::Preferences::SetCurrent(prefs);
        engine::FontService::Set(std::make_shared<engine::FixedMetricsFontService>());
        loc = std::make_shared<platform::LocalizationManager>();
        platform::LocalizationManager::SetCurrent(loc);
        EXPECT_TRUE(loc->Source().LoadText(kTopBoardUITable, "UISheet", "UISheet"));
        LevelHolder::levelType = LevelType::Normal;
        LevelHolder::normalLevelCounter = [this] { return levelNumLast; };
        std::string builtIn = kTopBoardGameplay;
        gameplay.LoadBuiltIn(&builtIn, "test");

        engine::Scene& scene = engine.scenes().GetActiveScene();
        canvas = scene.CreateObject("Canvas");
        canvas->rect().SetSize({boardWidth, 1920.f});
        engine::GameObject* boardObject = scene.CreateObject("TopBoard", canvas);
        boardObject->SetActive(false);  // wired first, as the scene builder does
        holderObject = scene.CreateObject("Words", boardObject);
        holderObject->rect().Stretch();
        board = boardObject->AddComponent<TopBoardController>();
        board->wordTemplate = &prefabs.word;
        board->sentenceTemplate = &prefabs.sentencePiece;
        board->normalLevelsHolder = &holder;
        board->wordsHolderRectTransform = &holderObject->rect();
        board->CreateStackBoardEvent = &events.createStackBoard;
        board->showWordsEvent = &events.showWords;
        board->topBoardGuideDataEvent = &events.topBoardGuideData;
        board->TopBoardGuideUsedEvent = &events.topBoardGuideUsed;
        board->mainCanvas = &canvas->rect();
        board->gameplayRemoteData = &gameplay;
        holder.set_currentLevel(level);
        boardObject->SetActive(true);
    }
    ~TopBoardProcess() {
        LevelHolder::normalLevelCounter = nullptr;
        platform::LocalizationManager::SetCurrent(nullptr);
    }

    // Sets the level's words (stack and display forms alike) and builds the board.
    void Build(const std::vector<std::string>& words, int number = 10) {
        level.levelNumber = number;
        level.stackWords = words;
        level.mainWords = words;
        events.createStackBoard.Raise();
    }
    TopWordController* Word(const std::string& stackWord) const {
        for (auto* w : board->TopWords)
            if (w->mainWord == stackWord) return w;
        return nullptr;
    }
    // Letters of a word in reading order: '*' shown, '.' hidden.
    std::string Shown(const std::string& stackWord) const {
        const TopWordController* w = Word(stackWord);
        std::string out;
        if (!w) return out;
        for (int r = 0; r < static_cast<int>(w->letters.size()); ++r)
            out += w->letters[w->SlotOfLetter(r)]->letterShown() ? '*' : '.';
        return out;
    }

    std::shared_ptr<engine::Preferences> prefs;
    std::shared_ptr<platform::LocalizationManager> loc;
    Events events;
    UIColor uiColor;
    Gameplay_RemoteConfigData gameplay{"Gameplay", "Gameplay_Remote"};
    TopBoardPrefabs prefabs{{&events.wordFounded, &events.colorThemeChanged, &events.addPoints, &uiColor}};
    Level level;
    LevelHolder holder;
    // Last: its scene goes first, while the events its components hear still exist.
    engine::Engine engine;
    int levelNumLast = 10;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* holderObject = nullptr;
    TopBoardController* board = nullptr;
};

}  // namespace tilefall::test
