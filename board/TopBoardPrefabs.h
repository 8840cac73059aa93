#pragma once
// The templates of the top board's pooled pieces (letter slots, words, sentence pieces) and of the
// flying letters, built as object trees in code.
#include "core/PoolTemplate.h"

namespace tilefall {

class AccessibilityOptions;
class AddPointsEvent;
class GameEvent;
class UIColor;

class TopBoardPrefabs {
  public:
    struct Wiring {
        GameEvent* wordFounded = nullptr;
        GameEvent* colorChanged = nullptr;
        AddPointsEvent* addPoints = nullptr;
        UIColor* uiColor = nullptr;
        // With it, slots and found words carry the shapes of their states for colour-blind-safe play.
        AccessibilityOptions* accessibility = nullptr;
    };

    explicit TopBoardPrefabs(Wiring wiring);
    TopBoardPrefabs(const TopBoardPrefabs&) = delete;
    TopBoardPrefabs& operator=(const TopBoardPrefabs&) = delete;

    PoolTemplate letterSlot;
    PoolTemplate word;
    PoolTemplate sentencePiece;
    PoolTemplate flyingLetter;

  private:
    engine::GameObject* BuildSlot(engine::GameObject& parent) const;
    engine::GameObject* BuildWord(engine::GameObject& parent) const;
    engine::GameObject* BuildSentencePiece(engine::GameObject& parent) const;
    engine::GameObject* BuildFlyingLetter(engine::GameObject& parent) const;

    Wiring wiring_;
};

}  // namespace tilefall
