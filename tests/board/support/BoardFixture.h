#pragma once
// A stack board in its own headless scene for tests: gameplay values, a fresh preferences store,
// saved boards written by hand, and pointer drags across tiles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardAudio.h"
#include "board/StackBoardController.h"
#include "board/StackBoardRig.h"
#include "board/StackCell.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/Preferences.h"
#include "tests/support/ServiceSlots.h"

namespace tilefall::test {

// Records the sound items the board plays.
struct AudioSpy : BoardAudio {
    std::vector<std::string> items;
    void Item_Play(std::string_view item, float) override { items.emplace_back(item); }
    int Count(std::string_view item) const;
};

// Records raises of one event.
struct EventSpy {
    explicit EventSpy(GameEvent& event);
    ~EventSpy();
    void OnRaised(const EventArgs& args);
    GameEvent* event;
    std::vector<EventArgs> raises;
};

// One cell of a hand-written saved board.
struct SavedCell {
    int row;
    int col;
    bool guide = false;
};
struct SavedWord {
    std::string word;
    bool reversed;
    std::vector<SavedCell> cells;
};

// "cat" along row 0 and "at" down column 3 (sharing no tile).
inline const std::vector<SavedWord> kCatAt = {
    {"cat", false, {{0, 0}, {0, 1}, {0, 2}}},
    {"at", false, {{0, 3}, {1, 3}}},
};

class BoardFixture : public ::testing::Test {
  protected:
    ServiceSlots slots;  // first: every service slot at its default before and after
    void SetUp() override;
    void TearDown() override;

    static Gameplay_Remote DefaultGameplay();

    // A new board from the words and seed (level in progress `counter`, nothing saved).
    StackBoardRig& Build(const std::vector<std::string>& words, std::uint32_t seed, int counter = 1,
                         MGrid::BoardRect rect = {1000, 1000});
    // Writes a saved board for the level in progress, then builds (restores) it.
    StackBoardRig& Restore(const std::vector<std::string>& levelWords, const std::vector<SavedWord>& saved,
                           int counter = 1);
    static void WriteSavedBoard(const std::vector<SavedWord>& saved);
    // Shows the words and lets every tile land.
    void Settle();

    StackBoardController& board() { return rig->board(); }
    StackCell* At(int row, int col);
    std::string TextOf(const std::vector<StackCell*>& cells) const;

    // Pointer input: down on a tile, moves, release; each feeds the pointer and steps a frame.
    void Press(StackCell* cell);
    void MoveTo(engine::Vec2 point);
    void Release();
    // Press on the first cell, move to the centre of the last one, release.
    void Drag(StackCell* from, StackCell* to);

    std::shared_ptr<engine::Preferences> prefs;
    Gameplay_RemoteConfigData gameplay{"Gameplay", "gameplay_config"};
    std::unique_ptr<StackBoardRig> rig;
    AudioSpy audio;
};

}  // namespace tilefall::test
