// Colour-blind-safe states: with the switch on, every two states of a stack tile (idle, selected,
// hinted, found, wrong) and of a top-board slot (empty, hinted, found) must still be told apart
// by a player with protanopia, deuteranopia or tritanopia: either their colours stay clearly
// apart once simulated, or they carry different marks. The states are reached by playing the real
// game in every background's theme; the colours and marks are read from the tiles as drawn.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameWorld.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/StateMarks.h"
#include "board/TopWordController.h"
#include "board/TopWordLetterController.h"
#include "board/VisibleWord.h"
#include "core/AccessibilityOptions.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "play/HelpButtonManager.h"
#include "shell/BackgroundCatalog.h"
#include "shell/BackgroundManager.h"
#include "shell/Setting.h"
#include "tests/support/ColourVision.h"
#include "tests/support/DrawnContrast.h"
#include "tests/support/GameLaunchFixture.h"

namespace tilefall::test {
namespace {

// Two faces whose simulated colours lie at least this far apart (CIE76) read as different states
// at a glance. A just-noticeable difference is about 2.3; tiles glanced at for a moment while
// dragging need several of those, and 15 (some six) is taken as the least that tells two states
// apart without looking twice.
constexpr double kDistinctDeltaE = 15.0;

constexpr StateMarks::Mark kMarks[] = {StateMarks::kSelected, StateMarks::kHinted, StateMarks::kFound,
                                       StateMarks::kWrong};

// A state as drawn: the face, the letter's ink and the marks shown.
struct Look {
    std::string state;
    engine::Color face;
    engine::Color letter;
    unsigned marks = 0;
};

unsigned ShownMarks(const StateMarks* marks) {
    unsigned shown = 0;
    if (marks)
        for (StateMarks::Mark mark : kMarks)
            if (marks->Shown(mark)) shown |= mark;
    return shown;
}

Look TileLook(const std::string& state, const StackCell& cell) {
    return {state, cell.background->color().WithAlpha(1.f), cell.alphabetText->color(),
            ShownMarks(cell.marks)};
}

Look SlotLook(const std::string& state, const TopWordLetterController& slot) {
    return {state, slot.faceImage->color(), slot.letterText->color(), ShownMarks(slot.marks)};
}

Look PillLook(const std::string& state, const TopWordController& word) {
    return {state, word.pillFaceImage->color(), word.wordText->color(),
            ShownMarks(word.gameObject().GetComponent<StateMarks>())};
}

std::string Hex(engine::Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                  int(c.b * 255 + 0.5f));
    return text;
}

// Every two looks of a group differ, under each deficiency, in colour or in marks.
void ExpectTellable(const std::vector<Look>& group, const std::string& where) {
    for (std::size_t i = 0; i < group.size(); ++i)
        for (std::size_t j = i + 1; j < group.size(); ++j) {
            const Look& a = group[i];
            const Look& b = group[j];
            for (Deficiency d : ColourVision::kAll) {
                const double face = ColourVision::DeltaE(ColourVision::Simulate(a.face, d),
                                                         ColourVision::Simulate(b.face, d));
                const double letter = ColourVision::DeltaE(ColourVision::Simulate(a.letter, d),
                                                           ColourVision::Simulate(b.letter, d));
                const bool byColour = std::max(face, letter) >= kDistinctDeltaE;
                EXPECT_TRUE(byColour || a.marks != b.marks)
                    << where << ", " << ColourVision::Name(d) << ": " << a.state << " (" << Hex(a.face)
                    << ") and " << b.state << " (" << Hex(b.face) << ") differ by delta-E " << face
                    << " and share their marks";
            }
        }
}

class ColourSafeGame : public GameLaunchFixture {
  protected:
    void LaunchIn(int background, bool colourSafe) {
        std::string error;
        ASSERT_TRUE(PrepareSession(session, "English", error)) << error;
        engine::Preferences::Current().SetInt(I2Helper::SavePrefTerm() + "levelNum_last", 12);
        engine::Preferences::Current().SetInt(BackgroundManager::kIndexKey, background);
        engine::Preferences::Current().SetBool(AccessibilityOptions::kColourSafeKey, colourSafe);
        session.Launch(engine);
        ASSERT_TRUE(WaitForMenu(MenuEnum::main));
        Run(1.0);
        Tap(Find("StartButton"));
        ASSERT_TRUE(WaitForMenu(MenuEnum::game));
        Run(1.5);
    }
    StackBoardController* Board() { return FindComponent<StackBoardController>("StackBoard"); }
    HelpButtonManager* Hints() { return FindComponent<HelpButtonManager>("HintBar"); }
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (engine::GameObject* root : engine.scenes().GetActiveScene().rootObjects())
            root->GetComponentsInChildren<T>(found);
        return found;
    }
    std::vector<StackCell*> FirstWord() {
        StackBoardController* board = Board();
        if (!board || board->visibleWords.empty()) return {};
        return board->visibleWords.front().visibleCells;
    }
    // Presses along the cells, holding the pointer down on the last.
    void PressAlong(const std::vector<StackCell*>& cells) {
        for (StackCell* cell : cells) {
            engine.input().SetPointer(cell->center(), true);
            engine.Step(1.0 / 60);
        }
    }
    void Release() {
        engine.input().SetPointer(engine.input().mousePosition(), false);
        engine.Step(1.0 / 60);
    }
    StackCell* HintedTile() {
        for (StackCell* cell : All<StackCell>())
            if (cell->gameObject().activeInHierarchy() && cell->StackGuide() && !cell->selected) return cell;
        return nullptr;
    }
    TopWordLetterController* Slot(bool hinted) {
        for (TopWordLetterController* slot : All<TopWordLetterController>())
            if (slot->gameObject().activeInHierarchy() && slot->letterShown() == hinted &&
                slot->TopGuide() == hinted)
                return slot;
        return nullptr;
    }
    TopWordController* FoundWord() {
        for (TopWordController* word : All<TopWordController>())
            if (word->wordObject && word->wordObject->activeInHierarchy()) return word;
        return nullptr;
    }
};

class EveryThemeColourSafe : public ColourSafeGame, public ::testing::WithParamInterface<int> {};

std::vector<int> EveryBackground() {
    std::vector<int> all;
    for (std::size_t i = 0; i < BackgroundCatalog::Load().size(); ++i) all.push_back(static_cast<int>(i));
    return all;
}

TEST_P(EveryThemeColourSafe, EveryTwoStatesDifferInSimulatedColourOrInShape) {
    LaunchIn(GetParam(), true);
    std::vector<Look> tiles, slots;

    std::vector<StackCell*> word = FirstWord();
    ASSERT_GE(word.size(), 2u);
    tiles.push_back(TileLook("idle", *word[0]));
    TopWordLetterController* empty = Slot(false);
    ASSERT_NE(empty, nullptr);
    slots.push_back(SlotLook("empty", *empty));

    PressAlong({word[0], word[1]});
    Run(0.3);
    ASSERT_EQ(word[0]->SelectedValue(), StackCell::kSelect);
    tiles.push_back(TileLook("selected", *word[0]));
    Release();
    Run(1.0);

    // A readable word backwards is no word of the level.
    word = FirstWord();
    std::vector<StackCell*> backwards(word.rbegin(), word.rend());
    PressAlong(backwards);
    Release();
    ASSERT_TRUE(word[0]->SelectedValue() == StackCell::kWrongVertical ||
                word[0]->SelectedValue() == StackCell::kWrongHorizontal);
    tiles.push_back(TileLook("wrong", *word[0]));
    Run(1.0);

    word = FirstWord();
    PressAlong(word);
    Release();
    engine.Step(1.0 / 60);
    ASSERT_EQ(word[0]->SelectedValue(), StackCell::kFounded);
    tiles.push_back(TileLook("found", *word[0]));
    Run(2.5);
    TopWordController* found = FoundWord();
    ASSERT_NE(found, nullptr);
    slots.push_back(PillLook("found", *found));

    Hints()->Button_help(2);
    Run(1.0);
    StackCell* hinted = HintedTile();
    ASSERT_NE(hinted, nullptr) << "the tile hint marks a word's tiles";
    tiles.push_back(TileLook("hinted", *hinted));
    Hints()->Button_help(1);
    Run(1.0);
    TopWordLetterController* revealed = Slot(true);
    ASSERT_NE(revealed, nullptr) << "the letter hint reveals a slot";
    slots.push_back(SlotLook("hinted", *revealed));

    // Each state shows its own mark, and only that one.
    const std::map<std::string, unsigned> own = {{"idle", 0u},
                                                 {"empty", 0u},
                                                 {"selected", StateMarks::kSelected},
                                                 {"wrong", StateMarks::kWrong},
                                                 {"found", StateMarks::kFound},
                                                 {"hinted", StateMarks::kHinted}};
    for (const auto* group : {&tiles, &slots})
        for (const Look& look : *group) EXPECT_EQ(look.marks, own.at(look.state)) << look.state;

    const std::string theme = "theme " + std::to_string(GetParam());
    ExpectTellable(tiles, theme + ", stack tiles");
    ExpectTellable(slots, theme + ", top-board slots");
}

INSTANTIATE_TEST_SUITE_P(EveryBackground, EveryThemeColourSafe, ::testing::ValuesIn(EveryBackground()));

// The colours the frame draws, by object path.
std::map<std::string, std::multiset<std::string>> Drawn(engine::Engine& engine) {
    engine::DrawList list;
    list.Collect(engine.scenes());
    std::map<std::string, std::multiset<std::string>> out;
    for (const engine::DrawItem& item : list.items())
        out[DrawnContrast::PathOf(item.graphic->gameObject())].insert(
            Hex(item.color) + std::to_string(int(item.color.a * 255)));
    return out;
}

std::size_t MarksDrawn(const std::map<std::string, std::multiset<std::string>>& drawn) {
    std::size_t n = 0;
    for (const auto& [path, colours] : drawn)
        if (path.find("/Mark") != std::string::npos) n += colours.size();
    return n;
}

TEST_F(ColourSafeGame, TheSwitchInSettingsMarksTheOpenBoardAtOnceAndOffLeavesThePictureAsItWas) {
    LaunchIn(0, false);
    // A found word, hinted tiles and a held selection on screen.
    std::vector<StackCell*> word = FirstWord();
    PressAlong(word);
    Release();
    Run(2.5);
    Hints()->Button_help(2);
    Run(1.0);
    StackCell* hinted = HintedTile();
    ASSERT_NE(hinted, nullptr);
    // A selection held on tiles the hint left alone.
    word.clear();
    for (const VisibleWord& readable : Board()->visibleWords) {
        const auto& cells = readable.visibleCells;
        if (cells.size() >= 2 && !cells[0]->StackGuide() && !cells[1]->StackGuide()) word = cells;
    }
    ASSERT_GE(word.size(), 2u);
    PressAlong({word[0], word[1]});
    Run(0.3);
    TopWordController* found = FoundWord();
    ASSERT_NE(found, nullptr);

    const auto before = Drawn(engine);
    EXPECT_EQ(MarksDrawn(before), 0u) << "no mark is drawn with the switch off";

    auto* setting = FindComponent<Setting>("Setting");
    ASSERT_NE(setting, nullptr);
    setting->ColourSafe_set();  // the settings card's switch
    EXPECT_TRUE(world().accessibility.colourSafe());
    // In the same frame, without a step.
    EXPECT_TRUE(word[0]->marks->Shown(StateMarks::kSelected));
    EXPECT_TRUE(hinted->marks->Shown(StateMarks::kHinted));
    EXPECT_TRUE(found->gameObject().GetComponent<StateMarks>()->Shown(StateMarks::kFound));
    const auto on = Drawn(engine);
    EXPECT_GE(MarksDrawn(on), 3u);
    const std::string ink = Hex(world().uiColor.letterColor) + "255";
    for (const auto& [path, colours] : on) {
        if (path.find("/Mark") == std::string::npos) continue;
        for (const std::string& colour : colours) EXPECT_EQ(colour, ink) << path << " in the letters' ink";
    }

    // A theme chosen meanwhile inks the marks with its letters' colour.
    BackgroundManager* backgrounds = nullptr;
    for (engine::GameObject* root : engine.scenes().GetActiveScene().rootObjects())
        if (!backgrounds) backgrounds = root->GetComponentInChildren<BackgroundManager>(true);
    ASSERT_NE(backgrounds, nullptr);
    backgrounds->SelectedBackground_changes(BackgroundCatalog::Load().size() - 1);
    Run(2.0);
    const std::string newInk = Hex(world().uiColor.letterColor) + "255";
    ASSERT_NE(newInk, ink) << "the last theme inks its letters otherwise";
    for (const auto& [path, colours] : Drawn(engine)) {
        if (path.find("/Mark") == std::string::npos) continue;
        for (const std::string& colour : colours)
            EXPECT_EQ(colour, newInk) << path << " after the theme change";
    }
    backgrounds->SelectedBackground_changes(0);
    Run(2.0);

    setting->ColourSafe_set();
    EXPECT_FALSE(word[0]->marks->Shown(StateMarks::kSelected));
    EXPECT_EQ(Drawn(engine), before) << "switched off again, the picture is the one before";
    Release();
}

}  // namespace
}  // namespace tilefall::test
