/*
 * Assembles a working stack board in a scene of its own and prints what stands on it. The
 * constructor registers a scene whose builder creates the controller and points it at members of
 * the rig, then loads that scene, which sets board_. A caller then gives the words, raises the
 * create event and steps frames. Json and Text read the controller's grid and word lists, and both
 * need a built board, since the grid is null until then.
 */
#include "board/StackBoardRig.h"

#include <nlohmann/json.hpp>

#include "board/BoardLetters.h"
#include "board/GridCell.h"
#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/StackCellShadow.h"
#include "core/PoolTemplate.h"
#include "core/UIColor.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "level/FoundedWordsArray.h"

namespace tilefall {

namespace {
constexpr const char* kSceneName = "StackBoardRig";

// Each tile becomes a [row, col] pair, so row 2, column 3 prints as [2,3]. A tile without a grid
// slot prints as [0,0], since row() and col() fall back to 0.
nlohmann::ordered_json CellsOf(const std::vector<StackCell*>& cells) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const StackCell* c : cells) out.push_back({c->row(), c->col()});
    return out;
}

std::string LetterOf(const StackCell* cell) {
    std::string letter;
    BoardLetters::Append(letter, cell->letter);
    return letter;
}
}  // namespace

StackBoardRig::StackBoardRig(MGrid::BoardRect rect, Gameplay_RemoteConfigData* gameplay, int levelCounter)
    : rect_(rect),
      gameplay_(gameplay),
      engine_(std::make_unique<engine::Engine>()),
      colors_(std::make_unique<UIColor>()),
      cellTemplate_(StackCell::MakeTemplate(colors_.get())),
      shadowTemplate_(StackCellShadow::MakeTemplate()) {
    numbers_.normalLevelCounter = [levelCounter] { return levelCounter; };
    // The source reads numbers_ through this rig, so the destructor has to take it out of the
    // gameplay group again.
    if (gameplay_) gameplay_->SetNormalLevelSource([this] { return numbers_.NormalLevelCounter(); });
    level_.numbers = &numbers_;
    level_.levelNumber = levelCounter;
    holder_.set_currentLevel(level_);

    engine_->scenes().Register(kSceneName, [this, rect, gameplay](engine::Scene& scene) {
        engine::GameObject* boardObject = scene.CreateObject("StackBoard");
        engine::RectTransform& r = boardObject->rect();
        // Anchors, pivot and position all lie at the lower-left corner, so board-local coordinates
        // run from 0 to the rectangle's width and height.
        r.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        r.SetPivot({0.f, 0.f});
        r.SetSize({rect.width, rect.height});
        r.SetAnchoredPosition({0.f, 0.f});

        // The pointers below lead to members of the rig, which must therefore outlive the scene.
        // Fields not assigned here, such as audio and tutorialManager, keep their null defaults.
        board_ = boardObject->AddComponent<StackBoardController>();
        board_->gameplay_remote = gameplay;
        board_->cellTemplate = cellTemplate_.get();
        board_->boardRectTransform = &r;
        board_->normalLevelsHolder = &holder_;
        board_->boardRandom = &random_;
        board_->lastVisibleWord = &lastVisibleWord_;
        board_->animatedLetterParent = boardObject;
        board_->WordFoundedEvent = &events_.wordFounded;
        board_->LevelCompletedEvent = &events_.levelCompleted;
        board_->showWordsEvent = &events_.showWords;
        board_->shuffleEvent = &events_.shuffle;
        board_->stackBoardGuideEvent = &events_.stackBoardGuide;
        board_->topBoardGuideEvent = &events_.topBoardGuide;
        board_->topBoardGuideDataEvent = &events_.topBoardGuideData;
        board_->CreateStackBoardEvent = &events_.createStackBoard;
        board_->wordPotEvent = &events_.wordPot;
        board_->StackBoardGuideUsedEvent = &events_.stackBoardGuideUsed;
        board_->autoShuffledEvent = &events_.autoShuffled;
        board_->shuffleUsedEvent = &events_.shuffleUsed;
        board_->shuffleAvailableEvent = &events_.shuffleAvailable;
        board_->ShowInstagramTutorialEvent = &events_.showInstagramTutorial;
        board_->ShowWordHelpEvent = &events_.showWordHelp;
        board_->WrongWordEvent = &events_.wrongWord;
        board_->addTournamentPointsEvent = &events_.addPoints;
    });
    engine_->scenes().LoadScene(kSceneName);
    // Pools live in the active scene: the strip is taken once the board's scene is loaded.
    shadow_ = StackCellShadow::Create(*shadowTemplate_, &board_->gameObject());
    board_->stackCellShadow = shadow_;
}

StackBoardRig::~StackBoardRig() {
    // The engine goes first: left to member order, the templates and the level holder would be
    // destroyed while the scene still pointed at them. The gameplay group's source is cleared
    // because it captures the rig.
    engine_.reset();
    if (gameplay_) gameplay_->SetNormalLevelSource(nullptr);
}

engine::GameObject& StackBoardRig::boardObject() const {
    return board_->gameObject();
}

void StackBoardRig::SetLevel(std::vector<std::string> stackWords, std::vector<std::string> mainWords) {
    level_.stackWords = std::move(stackWords);
    level_.mainWords = std::move(mainWords);
    // Made last, from a level that already holds the new word lists.
    level_.foundedWords = FoundedWordsArray(&level_);
}

void StackBoardRig::BuildLikeLevelStart() {
    events_.createStackBoard.Raise();
    // Eleven frames at the default 1/60 s take only about 0.18 s, so tiles can still be gliding
    // when this returns.
    Step(StackBoardController::kBuildFrame);
}

void StackBoardRig::ShowWords() {
    events_.showWords.Raise();
}

void StackBoardRig::Step(int frames, double dt) {
    engine_->StepFrames(frames, dt);
}

}  // namespace tilefall

namespace tilefall {

std::string StackBoardRig::Json() const {
    const StackBoardController& b = *board_;
    const MGrid& grid = *b.grid;
    nlohmann::ordered_json out;
    out["cellWidth"] = grid.cellSize(rect_);
    out["columns"] = nlohmann::ordered_json::array();
    // maxcol() is itself a column, hence the inclusive bound. Letters run from row 0 upwards: C in
    // row 0, A in row 1 and T in row 2 print as "CAT".
    for (int c = 0; c <= grid.maxcol(); ++c) {
        std::string letters;
        for (int r = 0; r < grid.cellCounts_v[c]; ++r)
            if (const StackCell* cell = grid.gridCells[r][c].cell) letters += LetterOf(cell);
        out["columns"].push_back(letters);
    }
    out["words"] = nlohmann::ordered_json::array();
    for (const WordObject* w : *b.wordObjects)
        out["words"].push_back(
            {{"stackWord", w->stackWord},
             {"reversed", w->reversed},
             {"orientation", w->orientation == WordOrientation::Vertical ? "Vertical" : "Horizontal"},
             {"cells", CellsOf(w->cells)}});
    // x and y are the places the tiles glide to, not where they are now, so the output does not
    // depend on how far the glides have come.
    out["cells"] = nlohmann::ordered_json::array();
    for (int r = 0; r <= grid.maxrow(); ++r)
        for (int c = 0; c <= grid.maxcol(); ++c)
            if (const StackCell* cell = grid.gridCells[r][c].cell)
                out["cells"].push_back({{"letter", LetterOf(cell)},
                                        {"row", r},
                                        {"col", c},
                                        {"x", cell->endPosition.x},
                                        {"y", cell->endPosition.y},
                                        {"delay", cell->delay}});
    out["visible"] = nlohmann::ordered_json::array();
    for (const VisibleWord& v : b.visibleWords)
        out["visible"].push_back(
            {{"stackWord", v.wordObject->stackWord}, {"cells", CellsOf(v.visibleCells)}});
    out["reshuffles"] = b.autoReshufflesTotal;
    out["state"] = random_.getState();
    return out.dump();
}

std::string StackBoardRig::Text() const {
    const StackBoardController& b = *board_;
    const MGrid& grid = *b.grid;
    std::string text;
    // Rows are drawn from the highest down, which puts row 0 just above the rule.
    for (int r = grid.maxrow(); r >= 0; --r) {
        for (int c = 0; c <= grid.maxcol(); ++c) {
            const StackCell* cell = grid.gridCells[r][c].cell;
            text += ' ';
            text += cell ? LetterOf(cell) : std::string(".");
        }
        text += '\n';
    }
    // Each column takes two characters, a space and a letter or dot: with maxcol() at 4 the rule
    // is 2 * 5 = 10 dashes.
    text += std::string(static_cast<std::size_t>(2 * (grid.maxcol() + 1)), '-') + "\nvisible:";
    for (const VisibleWord& v : b.visibleWords) text += " " + v.wordObject->stackWord;
    text += "\nreshuffles: " + std::to_string(b.autoReshufflesTotal);
    text += "\nstate: " + std::to_string(random_.getState());
    return text;
}

}  // namespace tilefall
