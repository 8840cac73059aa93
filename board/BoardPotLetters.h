#pragma once
// Flying letters from the tiles of an accepted words-pot word to the words-pot button.
namespace engine {
class GameObject;
}

namespace tilefall {

class StackCell;

class BoardPotLetters {
  public:
    virtual ~BoardPotLetters() = default;
    // One letter with the tile's letter and size, from the tile's centre to the button, created
    // under the button.
    virtual void FlyToPot(const StackCell& cell, engine::GameObject& button) = 0;
};

}  // namespace tilefall
