/*
 * Hands out its sprites in turn, gathers them under its own object when enabled and hides them
 * when disabled.
 */
#include "tournament/TournamentMoveAnimSpritesPool.h"

#include "engine/GameObject.h"

namespace tilefall {

engine::GameObject* TournamentMoveAnimSpritesPool::getOneItem() {
    if (sprites.empty()) return nullptr;
    // Wraps before reading, as index may rest one past the end: three sprites give 0, 1, 2, 0.
    if (index >= static_cast<int>(sprites.size())) index = 0;
    return sprites[static_cast<std::size_t>(index++)];
}

void TournamentMoveAnimSpritesPool::OnEnable() {
    for (engine::GameObject* s : sprites)
        if (s && s->parent() != &gameObject()) s->SetParent(&gameObject());
}

void TournamentMoveAnimSpritesPool::OnDisable() {
    for (engine::GameObject* s : sprites)
        if (s) s->SetActive(false);
}

}  // namespace tilefall
