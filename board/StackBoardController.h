#pragma once
// The stack board of the current level: builds it on the 11th frame after the create event (new
// from the level's words, or restored from the saved board), turns the drag into a straight
// selection of cells, judges released selections, keeps the found words and the saved board up
// to date, completes the level, runs the idle prompts, and tidies the board after each found
// word (visible words, giving cells back, reshuffles, drawing order, the stack hint).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/MGrid.h"
#include "board/VisibleWord.h"
#include "board/WordObjectArray.h"
#include "core/GameEvent.h"
#include "core/RandomXor32.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"
#include "level/Level.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace tilefall {

class AddPointsEvent;
class BoardAudio;
class BoardMissingWord;
class BoardPotLetters;
class BoardTutorial;
class BoardWordsPot;
class Gameplay_RemoteConfigData;
class GridCell;
class LevelHolder;
class BoardSelectionDisplay;
class PoolTemplate;
class StackCell;
class StackCellShadow;

class StackBoardController : public engine::Component {
  public:
    // Consecutive automatic reshuffles allowed while no word is readable.
    static constexpr int kMaxAutoReshuffles = 50;
    // Draws a shuffle may take to find a layout other than the present one.
    static constexpr int kShuffleDraws = 12;
    static constexpr int kBuildFrame = 11;
    static constexpr float kWordHelpSeconds = 30.f;

    // ---- set when the scene is built ----
    const Gameplay_RemoteConfigData* gameplay_remote = nullptr;
    const PoolTemplate* cellTemplate = nullptr;
    engine::RectTransform* boardRectTransform = nullptr;
    BoardTutorial* tutorialManager = nullptr;
    LevelHolder* normalLevelsHolder = nullptr;
    // The board generator every placement draws from (the game world's).
    RandomXor32* boardRandom = nullptr;
    BoardSelectionDisplay* selectedWordController = nullptr;
    StackCellShadow* stackCellShadow = nullptr;
    BoardWordsPot* wordsPotHolder = nullptr;
    // Hears of the words of three letters or more the board knows nothing of; may be left unset.
    BoardMissingWord* missingWord = nullptr;
    engine::GameObject* animatedLetterParent = nullptr;
    // Makes the flying letters of words-pot words (the letter animations).
    BoardPotLetters* potLetters = nullptr;
    BoardAudio* audio = nullptr;
    std::vector<std::string> cellSelectAudioEffects;
    std::vector<std::string> cellDeselectAudioEffects;
    // Language under which lastVisibleWord is kept; empty: the current interface language.
    std::string languageName;
    // Interface language name -> display form of the first visible word, or "empty". Kept for
    // the whole process by its owner (the notifications read it); may be left unset.
    std::map<std::string, std::string>* lastVisibleWord = nullptr;
    AddPointsEvent* addTournamentPointsEvent = nullptr;
    GameEvent* WordFoundedEvent = nullptr;
    GameEvent* LevelCompletedEvent = nullptr;
    GameEvent* showWordsEvent = nullptr;
    GameEvent* shuffleEvent = nullptr;
    GameEvent* stackBoardGuideEvent = nullptr;
    GameEvent* topBoardGuideEvent = nullptr;
    GameEvent* topBoardGuideDataEvent = nullptr;
    GameEvent* CreateStackBoardEvent = nullptr;
    GameEvent* wordPotEvent = nullptr;
    GameEvent* StackBoardGuideUsedEvent = nullptr;
    GameEvent* ShowInstagramTutorialEvent = nullptr;
    GameEvent* ShowWordHelpEvent = nullptr;
    GameEvent* WrongWordEvent = nullptr;
    // The board reshuffled itself during play because no word could be read.
    GameEvent* autoShuffledEvent = nullptr;
    // The player's shuffle changed the layout (the shuffle is paid then).
    GameEvent* shuffleUsedEvent = nullptr;
    // Args: bool, whether a shuffle can give another layout; raised after every change of the board.
    GameEvent* shuffleAvailableEvent = nullptr;

    // ---- state ----
    std::unique_ptr<MGrid> grid;
    std::vector<VisibleWord> visibleWords;
    engine::Ref<engine::GameObject> wordsPotButton;
    int wrongCounts = 0;
    float help_dt = 0.f;
    float instagram_dt = 0.f;
    bool onshow = false;
    std::unique_ptr<WordObjectArray> wordObjects;
    engine::Vec2 touchPointStart;
    // A selection is under way (its tiles read it: a tile entered then does not start another).
    bool touchDown = false;
    GridCell* touchedCell = nullptr;
    std::vector<StackCell*> touchedWord;
    std::vector<StackCell*> lastTouchedWord;
    int frameCounter = 0;
    int pitchCounter = 0;
    int pitchBackCounter = 0;
    // Automatic reshuffles run since a word was last readable (and in all, for tools).
    int autoReshuffles = 0;
    int autoReshufflesTotal = 0;
    // Another layout of the remaining letters exists (a shuffle would change the board).
    bool shuffleAvailable = true;

    ~StackBoardController() override;

    // ---- event handlers ----
    void OnCreateStackBoard();
    void OnShowWords();
    // Lays the remaining words out anew; a draw that gives back the present layout is drawn
    // again. False, with the board and the generator as they were, when no draw changed it.
    bool reShuffle();
    // The player's shuffle: confirmed by shuffleUsedEvent, or refused when nothing can change.
    void OnShuffle();
    // Whether a shuffle would change the layout; leaves the board and the generator as they are.
    bool shuffleChangesLayout();
    void OnStackGuide();
    void OnTopGuide();
    void OnCellTouchDown(StackCell* stackCell);

    // ---- board upkeep ----
    void findVisibleWords();
    void reArrangeCells();
    void updateBoard();

    // Builds the board now (what the 11th frame after the create event does).
    void BuildBoard();
    Level& level() const;
    MGrid::BoardRect boardRect() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void ShowShadow();
    void trackSelection();
    void computeSelection(engine::Vec2 pointer);
    void judgeSelection();
    void acceptBoardWord(WordObject* word);
    void acceptPotWord(const std::string& text);
    void completeLevel();
    void completeIfAllFound();
    void countMissingAsFound(const std::vector<std::pair<std::string, std::string>>& unfound);
    void runTimers();
    void giveCellsBack();
    void cancelSelection();
    void collectActiveCells(std::vector<StackCell*>& out) const;
    bool readsFrom(const StackCell* start, const std::u16string& letters, std::vector<StackCell*>& out) const;
    int targetWordCount() const;
    int foundTargetCount() const;
    void play(const std::string& item, float pitch = 1.f) const;
    engine::GameObject* findWordsPotButton();
    engine::Routine raisePotEventsLater();
    void subscribe(bool on);
    // Places the words into `fresh` until the letters stand otherwise than in `grid`; false when
    // kShuffleDraws draws all gave the present layout.
    bool placeOtherwise(const std::vector<WordObject*>& words, std::unique_ptr<MGrid>& fresh);
    void restoreSlots(const std::vector<WordOrientation>& orientations);
    void publishShuffleAvailable();

    RandomXor32& generator();

    std::string selectionText_;
    bool wordsShown_ = false;
    bool playerShuffle_ = false;
    bool availabilityDirty_ = false;
    std::vector<StackCell*> scratchCells_;
    // Stand-ins for a board built without a level holder or a generator.
    mutable Level unheldLevel_;
    RandomXor32 unwiredRandom_;
};

}  // namespace tilefall
