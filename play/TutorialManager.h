#pragma once
// The tutorials of normal levels: the guided first level (one pop-up per word, the hand on the
// first findable word), the one-time call-outs of the subject (level 2, after 15 s without a
// find), the shuffle, the two hints and the shop button on their levels, the words-pot
// explanation after the first pot word, the picture-sharing suggestion, and the idle hint after
// 30 s without a find. A wait panel blocks input from the board's build until the guided pop-up
// shows (the call-outs leave the board playable and need no wait). It also tells the stack board whether
// words-pot words count yet.
#include <functional>
#include <string>
#include <vector>

#include "board/BoardTutorial.h"
#include "core/GameEvent.h"
#include "engine/Component.h"
#include "level/InterfaceTerms.h"

namespace engine {
class GameObject;
}

namespace tilefall {

class Gameplay_RemoteConfigData;
class LevelHolder;
class StackBoardController;
class SubjectTutorial;
class WordTutorial;
struct VisibleWord;

class TutorialManager : public engine::Component, public BoardTutorial {
  public:
    static constexpr float kStepDelay = 1.f;
    static constexpr float kSubjectDelay = 15.f;
    static constexpr float kInstagramDelay = 0.3f;

    // ---- set when the scene is built ----
    std::vector<engine::GameObject*> tutorialObjects;
    GameEvent* showWordsEvent = nullptr;
    GameEvent* WordFoundedEvent = nullptr;
    GameEvent* CreateStackBoardEvent = nullptr;
    GameEvent* ShowWordHelpEvent = nullptr;
    GameEvent* ShowInstagramTutorialEvent = nullptr;
    GameEvent* wordPotEvent = nullptr;
    GameEvent* EnableWordsPotEvent = nullptr;
    GameEvent* EnableInstagramBtnEvent = nullptr;
    std::vector<WordTutorial*> wordTutorials_Level_1;
    WordTutorial* wordTutorial = nullptr;
    SubjectTutorial* subjectTutorial_Level_2 = nullptr;
    SubjectTutorial* shuffleTutorial_Level_3 = nullptr;
    SubjectTutorial* helpTutorial1_Level_6 = nullptr;
    SubjectTutorial* helpTutorial2_Level_9 = nullptr;
    // Left unset while the game has no picture-sharing button: the suggestion then only
    // enables the button for the level.
    SubjectTutorial* instagramTutorial_Level_11 = nullptr;
    SubjectTutorial* shopButtonTutorial_Level23 = nullptr;
    SubjectTutorial* wordsPotTutorial = nullptr;
    StackBoardController* stackBoardController = nullptr;
    LevelHolder* levelHolder = nullptr;
    engine::GameObject* waitPanel = nullptr;
    const Gameplay_RemoteConfigData* gameplayRemote = nullptr;
    // Whether the shop can be opened; its call-out waits for the first level from its own on
    // which it can. Unset: it cannot.
    std::function<bool()> shopReachable;
    std::string I2_Tutorial_Level1_1{InterfaceTerms::Name("TutorialSheet/Level1_1")};
    std::string I2_Tutorial_Level1_2{InterfaceTerms::Name("TutorialSheet/Level1_2")};
    std::string I2_Tutorial_Level5_1{InterfaceTerms::Name("TutorialSheet/Level5_1")};

    // ---- state ----
    int tutorialCounter = 0;

    bool wordsPotEnabled() const override;
    // One of the pop-ups is showing.
    bool TutorialActive() const;
    // The guided pop-up showing now, if any.
    WordTutorial* ActiveWordTutorial() const;

    void OnCreateStackBoard();
    void OnShowWords();
    void OnWordFounded();
    void OnShowWordHelp();
    void OnShowInstagramTutorial();
    void OnShowWordsPotTutorial();

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct LevelStart {
        SubjectTutorial* popUp;
        const char* flag;
        int level;
    };
    int levelNumber() const;
    bool normalLevel() const;
    bool guideDue() const;
    bool levelStartDue(const LevelStart& t) const;
    std::vector<LevelStart> levelStarts() const;
    // The first findable word, or none.
    const VisibleWord* wordToFind() const;
    bool boardComplete() const;
    void endGuide();
    void showWaitPanel(bool on);
    void show(SubjectTutorial* popUp);
    void subscribe(bool on);
    engine::Routine guidedStep(float delay);
    engine::Routine subjectRoutine();
    engine::Routine levelStartRoutine(SubjectTutorial* popUp);
    engine::Routine idleHint();
    engine::Routine instagramLater();

    bool subscribed_ = false;
};

}  // namespace tilefall
