#pragma once
// The tournament page: title and countdown, the banner, the ranking list with its reused rows,
// and the info and nickname dialogs above it (artwork in code).
#include "app/TournamentParts.h"

namespace engine {
class Scene;
}

namespace tilefall {

struct GameWorld;

class TournamentPageArt {
  public:
    static constexpr float kRowHeight = 150.f;
    static constexpr float kRowGap = 14.f;

    static void BuildPage(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world,
                          TournamentParts& parts);
};

}  // namespace tilefall
