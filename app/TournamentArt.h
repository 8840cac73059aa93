#pragma once
// The tournament's button on the main menu, its three dialogs (new tournament, start, prize) and
// the in-game counter with its flying stars (artwork in code). The ranking page is
// TournamentPageArt's.
#include "app/TournamentParts.h"

namespace engine {
class Scene;
}

namespace tilefall {

struct GameWorld;

class TournamentArt {
  public:
    // Avatars and row backgrounds of the data source (vector pictures under content/sprites).
    static constexpr int kAvatarCount = 8;

    static void BuildButton(engine::Scene& s, engine::GameObject* mainMenu, const GameWorld& world,
                            TournamentParts& parts);
    static void BuildDialogs(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world,
                             TournamentParts& parts);
    static void BuildCounter(engine::Scene& s, engine::GameObject* gameScreen, const GameWorld& world,
                             TournamentParts& parts);
};

}  // namespace tilefall
