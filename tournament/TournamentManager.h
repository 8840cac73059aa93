#pragma once
// The tournament page: title, countdown and the ranking list. Opening it joins the running
// tournament. The player's own row listens to OnPlayerNameChange for a new nickname.
#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"

namespace engine {
class Text;
}
namespace platform {
class Reachability;
}

namespace tilefall {

class TournamentDataSourceBase;
class TournamentInfoDialogManager;
class TournamentList;
class TournamentNameDialogManager;

class TournamentManager : public engine::Component {
  public:
    TournamentList* tournamentList = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* TimerText = nullptr;
    TournamentDataSourceBase* tournamentDataSource = nullptr;
    TournamentNameDialogManager* tournamentNameDialogManager = nullptr;
    TournamentInfoDialogManager* tournamentInfoDialogManager = nullptr;
    engine::Signal<const std::string&> OnPlayerNameChange;
    platform::Reachability* reachability = nullptr;

    bool checkConnection() const;
    void RuntimeUpdateLayout();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace tilefall
