#pragma once
// The dialog that invites the player into a running tournament: its title, countdown and
// description, and a start button labelled with the level it starts. Its one parameter,
// "Tournament_StartLevelNumver", is the current level number.
#include <optional>
#include <string>
#include <string_view>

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
class LevelNumbers;
class TournamentDataSourceBase;

class TournamentStartDialogManager : public engine::Component {
  public:
    engine::Text* startLevelBtnText = nullptr;
    engine::Ref<ButtonManager> buttonManager_script;
    // The term whose translation labels the start button (it may hold the level parameter).
    std::string levelI2Text;
    TournamentDataSourceBase* tournamentDataSource = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* TimerText = nullptr;
    engine::Text* DescriptionText = nullptr;
    platform::Reachability* reachability = nullptr;
    const LevelNumbers* levelNumbers = nullptr;

    std::optional<std::string> GetParameterValue(std::string_view name) const;
    bool checkConnection() const;
    // Joins the tournament (the press also starts the level, wired with the scene).
    void OnStartLevelBtn();

    void OnEnable() override;
};

}  // namespace tilefall
