/*
 * Stands up a working top board outside the game's own scene. The constructor creates a canvas and
 * a board object, points the controller at the rig's own events, templates, holder and gameplay
 * values, and then activates it. Build rewrites the one level in place and raises the create
 * event, and Word finds a row afterwards.
 */
#include "board/TopBoardRig.h"

#include "board/TopBoardController.h"
#include "board/TopWordController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace tilefall {

TopBoardRig::TopBoardRig(float boardWidth, const std::string& gameplayJson)
    : engine_(std::make_unique<engine::Engine>()) {
    gameplay_.LoadBuiltIn(&gameplayJson, "top board rig");
    level_.numbers = &numbers_;
    engine::Scene& scene = engine_->scenes().GetActiveScene();
    canvas_ = scene.CreateObject("Canvas");
    canvas_->rect().SetSize({boardWidth, 1920.f});
    engine::GameObject* boardObject = scene.CreateObject("TopBoard", canvas_);
    boardObject->SetActive(false);  // wired first, as the scene builder does
    engine::GameObject* words = scene.CreateObject("Words", boardObject);
    words->rect().Stretch();
    board_ = boardObject->AddComponent<TopBoardController>();
    board_->wordTemplate = &prefabs_.word;
    board_->sentenceTemplate = &prefabs_.sentencePiece;
    board_->normalLevelsHolder = &holder_;
    board_->wordsHolderRectTransform = &words->rect();
    board_->CreateStackBoardEvent = &events_.createStackBoard;
    board_->showWordsEvent = &events_.showWords;
    board_->topBoardGuideDataEvent = &events_.topBoardGuideData;
    board_->TopBoardGuideUsedEvent = &events_.topBoardGuideUsed;
    board_->mainCanvas = &canvas_->rect();
    board_->gameplayRemoteData = &gameplay_;
    holder_.set_currentLevel(level_);
    boardObject->SetActive(true);
}

TopBoardRig::~TopBoardRig() {
    // TopWordController::OnDisable unregisters from these events, so they must outlive the scene.
    engine_.reset();
}

void TopBoardRig::Build(std::vector<std::string> stackWords, std::vector<std::string> mainWords,
                        int levelNumber) {
    // The level is filled before the raise, so a listener running during it finds the new number
    // and words.
    level_.levelNumber = levelNumber;
    level_.stackWords = std::move(stackWords);
    level_.mainWords = std::move(mainWords);
    events_.createStackBoard.Raise();
}

// Compares exactly with mainWord, which holds the stack form, not the display form. Among
// duplicates the first row wins; no match gives null.
TopWordController* TopBoardRig::Word(const std::string& stackWord) const {
    for (auto* w : board_->TopWords)
        if (w->mainWord == stackWord) return w;
    return nullptr;
}

}  // namespace tilefall
