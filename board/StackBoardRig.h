#pragma once
// A stack board in a headless scene of its own, on the simulated clock: the controller, its tile
// and strip templates, a level with its level numbers, the board generator, event assets and the
// gameplay group. Used by the board tool, the benchmarks and the tests; the game's own scene
// wiring builds the same pieces.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/MGrid.h"
#include "core/Events.h"
#include "core/RandomXor32.h"
#include "level/Level.h"
#include "level/LevelHolder.h"
#include "level/LevelNumbers.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace tilefall {

class Gameplay_RemoteConfigData;
class PoolTemplate;
class StackBoardController;
class StackCell;
class StackCellShadow;
class UIColor;

class StackBoardRig {
  public:
    // `levelCounter` is the normal level counter: the level on the board is the level in
    // progress with that number. The gameplay group reads it while the rig lives.
    StackBoardRig(MGrid::BoardRect rect, Gameplay_RemoteConfigData* gameplay, int levelCounter);
    MGrid::BoardRect rect() const { return rect_; }
    ~StackBoardRig();
    StackBoardRig(const StackBoardRig&) = delete;
    StackBoardRig& operator=(const StackBoardRig&) = delete;

    // Makes these the words of the level on the board and loads its saved found words.
    void SetLevel(std::vector<std::string> stackWords, std::vector<std::string> mainWords);
    // The create event, then the frames until the board is built (the 11th).
    void BuildLikeLevelStart();
    void ShowWords();
    void Step(int frames = 1, double dt = 1.0 / 60.0);

    // The board as the board tool prints it: JSON (cell width, columns, words, cells, visible
    // words, automatic reshuffles, generator state) or a drawing of the stack for people.
    std::string Json() const;
    std::string Text() const;

    StackBoardController& board() const { return *board_; }
    const PoolTemplate* cellTemplate() const { return cellTemplate_.get(); }
    StackCellShadow& shadow() const { return *shadow_; }
    Events& events() { return events_; }
    Level& level() { return level_; }
    LevelHolder& holder() { return holder_; }
    LevelNumbers& numbers() { return numbers_; }
    // The generator the board draws from.
    RandomXor32& random() { return random_; }
    std::map<std::string, std::string>& lastVisibleWord() { return lastVisibleWord_; }
    engine::Engine& engine() { return *engine_; }
    engine::GameObject& boardObject() const;
    UIColor& colors() { return *colors_; }

  private:
    MGrid::BoardRect rect_;
    Gameplay_RemoteConfigData* gameplay_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<UIColor> colors_;
    Events events_;
    LevelNumbers numbers_;
    RandomXor32 random_;
    std::map<std::string, std::string> lastVisibleWord_;
    Level level_;
    LevelHolder holder_{numbers_, random_};
    StackBoardController* board_ = nullptr;
    StackCellShadow* shadow_ = nullptr;
    std::unique_ptr<PoolTemplate> cellTemplate_;
    std::unique_ptr<PoolTemplate> shadowTemplate_;
};

}  // namespace tilefall
