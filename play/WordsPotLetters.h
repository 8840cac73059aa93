#pragma once
// The letters of an accepted pot word flying from their tiles into the pot button: pooled flying
// letters, sized like the tile, made under the button.
#include "board/BoardPotLetters.h"

namespace tilefall {

class PoolTemplate;

class WordsPotLetters : public BoardPotLetters {
  public:
    // The flying-letter template (the top board's); nothing flies without one.
    const PoolTemplate* letterTemplate = nullptr;

    void FlyToPot(const StackCell& cell, engine::GameObject& button) override;
};

}  // namespace tilefall
