#pragma once
// A top board in a headless scene of its own, on the simulated clock: the controller and its
// pooled templates, a level and its holder with their level numbers, event assets, the theme
// colours and the gameplay group. Used by the topboard tool, the benchmark and the tests; the game's scene
// wiring builds the same pieces.
#include <memory>
#include <string>
#include <vector>

#include "board/TopBoardPrefabs.h"
#include "core/Events.h"
#include "core/RandomXor32.h"
#include "core/UIColor.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "level/Level.h"
#include "level/LevelHolder.h"
#include "level/LevelNumbers.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace tilefall {

class TopBoardController;
class TopWordController;

class TopBoardRig {
  public:
    // `gameplayJson` holds the gameplay group's built-in values (the slot-size limits).
    TopBoardRig(float boardWidth, const std::string& gameplayJson);
    ~TopBoardRig();
    TopBoardRig(const TopBoardRig&) = delete;
    TopBoardRig& operator=(const TopBoardRig&) = delete;

    // Sets the level's words (stack and display forms alike) and raises the create event.
    void Build(const std::vector<std::string>& words, int levelNumber) { Build(words, words, levelNumber); }
    void Build(std::vector<std::string> stackWords, std::vector<std::string> mainWords, int levelNumber);
    TopWordController* Word(const std::string& stackWord) const;

    TopBoardController& board() const { return *board_; }
    engine::Engine& engine() { return *engine_; }
    engine::GameObject& canvas() const { return *canvas_; }
    Events& events() { return events_; }
    Level& level() { return level_; }
    // Which level is in progress (by default the stored normal counter).
    LevelNumbers& numbers() { return numbers_; }
    UIColor& colors() { return colors_; }
    Gameplay_RemoteConfigData& gameplay() { return gameplay_; }
    TopBoardPrefabs& prefabs() { return prefabs_; }

  private:
    Events events_;
    UIColor colors_;
    Gameplay_RemoteConfigData gameplay_{"Gameplay", "Gameplay_Remote"};
    TopBoardPrefabs prefabs_{
        {&events_.wordFounded, &events_.colorThemeChanged, &events_.addPoints, &colors_}};
    LevelNumbers numbers_;
    RandomXor32 random_;
    Level level_;
    LevelHolder holder_{numbers_, random_};
    // Destroyed first: its scene goes while the events its components hear still exist.
    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* canvas_ = nullptr;
    TopBoardController* board_ = nullptr;
};

}  // namespace tilefall
