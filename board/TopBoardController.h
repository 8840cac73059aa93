#pragma once
// The top board: every target word of the level as a row of letter slots (or, for a sentence
// level, sentences with the hidden words in their gaps). Rebuilt on every create event; changed
// only by top hints and found words.
#include <string>
#include <vector>

#include "board/TopWord.h"
#include "core/GameEvent.h"
#include "engine/Component.h"
#include "engine/Vec2.h"
#include "level/LevelType.h"

namespace engine {
class ContentSizeFitter;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace tilefall {

class BoardAudio;
class Gameplay_RemoteConfigData;
class Level;
class PoolTemplate;
class LevelHolder;
class TopSentenceController;
class TopWordController;

class TopBoardController : public engine::Component {
  public:
    // Set when the scene is built.
    const PoolTemplate* wordTemplate = nullptr;
    const PoolTemplate* sentenceTemplate = nullptr;
    LevelHolder* normalLevelsHolder = nullptr;
    engine::RectTransform* wordsHolderRectTransform = nullptr;
    engine::ContentSizeFitter* contentSizeFitter = nullptr;
    GameEvent* showWordsEvent = nullptr;
    GameEvent* topBoardGuideDataEvent = nullptr;
    GameEvent* CreateStackBoardEvent = nullptr;
    GameEvent* TopBoardGuideUsedEvent = nullptr;
    engine::Image* levelPic = nullptr;  // its parent is the picture's container
    engine::GameObject* levelSubjectObject = nullptr;
    engine::GameObject* levelNumberObject = nullptr;
    engine::RectTransform* mainCanvas = nullptr;  // its width is the board width
    Gameplay_RemoteConfigData* gameplayRemoteData = nullptr;
    BoardAudio* audio = nullptr;

    // State of the last build.
    std::vector<std::string> words;      // stack words, in top-board order
    std::vector<std::string> mainWords;  // display words, same order
    std::vector<TopWordController*> TopWords;
    std::vector<TopWord> topWords;
    engine::Vec2 startGap;
    int screenWidth = 0;
    int minw = 40;
    int maxw = 80;
    int tempw = 0;
    int linesCount = 0;
    int tw = 0;
    int wl = 0;
    std::vector<TopSentenceController*> sentences;

    void OnEnable() override;
    void OnDisable() override;

    void OnCreateStackBoard();
    void OnShowWords() {}
    // Argument 0: the visible words. Reveals the next letter of the first visible word that still
    // has a hidden one.
    void OnTopGuide(const EventArgs& parameters);

    // Key of the level in progress's revealed letters (language prefix, level-type suffix).
    static std::string keyName(LevelType type);
    // Deletes the saved revealed letters of the level type in play when present.
    static void ClearPrefs(LevelType type);

  private:
    const Level& level() const;
    bool isLastLevel() const;
    void LayOutOrdinary(const Level& lvl);
    void LayOutSentences(const Level& lvl);
    void ShowLevelHeader(const Level& lvl);
    void RestoreHints();
    void SaveHints() const;
    std::vector<bool> HintFlags() const;
};

}  // namespace tilefall
