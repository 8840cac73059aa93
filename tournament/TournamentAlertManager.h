#pragma once
// The alert that a new tournament has begun, offered by the main menu's pop-up queue.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
namespace platform {
class Reachability;
}

namespace tilefall {

class ButtonManager;
class TournamentDataSourceBase;

class TournamentAlertManager : public engine::Component {
  public:
    TournamentDataSourceBase* tournamentDataSource = nullptr;
    engine::Ref<ButtonManager> buttonManager_script;
    engine::Text* descriptionText = nullptr;
    platform::Reachability* reachability = nullptr;

    // Online, not joined, and a tournament is running.
    bool canShow();
    bool checkConnection() const;
    void Hide();

    void OnEnable() override;
};

}  // namespace tilefall
