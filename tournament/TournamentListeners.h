#pragma once
// Switches the in-game tournament elements: on while a tournament runs that the player has
// joined, off otherwise; checked when it first starts and whenever it becomes active.
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace tilefall {

class TournamentDataSourceBase;

class TournamentListeners : public engine::Component {
  public:
    TournamentDataSourceBase* tournamentDataSource = nullptr;
    std::vector<std::function<void()>> OnTournamentPointActive;
    std::vector<std::function<void()>> OnTournamentPointDisable;
    engine::GameObject* rebuildRect = nullptr;

    void Start() override { Check(); }
    void OnEnable() override { Check(); }

  private:
    void Check();
};

}  // namespace tilefall
