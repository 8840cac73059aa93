#include "board/StackBoardRig.h"

#include "board/StackBoardController.h"
#include "board/StackCell.h"
#include "board/StackCellShadow.h"
#include "board/UIColor.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "level/FoundedWordsArray.h"

namespace tilefall {

namespace {
constexpr const char* kSceneName = "StackBoardRig";
}

StackBoardRig::StackBoardRig(MGrid::BoardRect rect, const Gameplay_RemoteConfigData* gameplay,
                             int levelCounter)
    : engine_(std::make_unique<engine::Engine>()), colors_(std::make_unique<UIColor>()) {
    LevelHolder::levelType = LevelType::Normal;
    LevelHolder::normalLevelCounter = [levelCounter] { return levelCounter; };
    Gameplay_RemoteConfigData::SetNormalLevelSource([levelCounter] { return levelCounter; });
    StackBoardController::touchDown = false;
    level_.levelNumber = levelCounter;
    holder_.set_currentLevel(level_);

    engine_->scenes().Register(kSceneName, [this, rect, gameplay](engine::Scene& scene) {
        engine::GameObject* boardObject = scene.CreateObject("StackBoard");
        engine::RectTransform& r = boardObject->rect();
        r.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        r.SetPivot({0.f, 0.f});
        r.SetSize({rect.width, rect.height});
        r.SetAnchoredPosition({0.f, 0.f});

        cellTemplate_ = StackCell::CreateTemplate(scene, colors_.get());
        shadow_ = StackCellShadow::Create(boardObject);

        board_ = boardObject->AddComponent<StackBoardController>();
        board_->gameplay_remote = gameplay;
        board_->cellTemplate = cellTemplate_;
        board_->boardRectTransform = &r;
        board_->normalLevelsHolder = &holder_;
        board_->stackCellShadow = shadow_;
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
        board_->ShowInstagramTutorialEvent = &events_.showInstagramTutorial;
        board_->ShowWordHelpEvent = &events_.showWordHelp;
        board_->WrongWordEvent = &events_.wrongWord;
        board_->addTournamentPointsEvent = &events_.addPoints;
    });
    engine_->scenes().LoadScene(kSceneName);
}

StackBoardRig::~StackBoardRig() {
    engine_.reset();
    StackBoardController::touchDown = false;
    LevelHolder::normalLevelCounter = nullptr;
    Gameplay_RemoteConfigData::SetNormalLevelSource(nullptr);
}

engine::GameObject& StackBoardRig::boardObject() const {
    return board_->gameObject();
}

void StackBoardRig::SetLevel(std::vector<std::string> stackWords, std::vector<std::string> mainWords) {
    level_.stackWords = std::move(stackWords);
    level_.mainWords = std::move(mainWords);
    level_.foundedWords = FoundedWordsArray(&level_);
}

void StackBoardRig::BuildLikeLevelStart() {
    events_.createStackBoard.Raise();
    Step(StackBoardController::kBuildFrame);
}

void StackBoardRig::ShowWords() {
    events_.showWords.Raise();
}

void StackBoardRig::Step(int frames, double dt) {
    engine_->StepFrames(frames, dt);
}

}  // namespace tilefall
