/*
 * Sends a flying copy of a tile's letter from the tile's centre to the pot button's position,
 * passing the tile's size for the flight.
 */
#include "play/WordsPotLetters.h"

#include "board/AnimatedLetter.h"
#include "board/StackCell.h"
#include "engine/GameObject.h"

namespace tilefall {

void WordsPotLetters::FlyToPot(const StackCell& cell, engine::GameObject& button) {
    if (!letterTemplate) return;
    const engine::Vec2 size = cell.getSize();
    AnimatedLetter::Create(*letterTemplate, button, cell.center(), button.rect().position(), cell.center(),
                           size, size, cell.letter, true, 0, 0);
}

}  // namespace tilefall
