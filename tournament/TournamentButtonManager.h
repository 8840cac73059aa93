#pragma once
// The main menu's tournament button: title, "New" or the player's rank, and the countdown to the
// end ("RESULTS" once it has ended). Hidden when there is no result to see (no tournament for a
// player who never joined, or the final ranking already shown) and, within seven seconds, offline.
// A press opens the reward dialog when a prize waits, else the start dialog or the ranking page.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
namespace platform {
class Reachability;
}

namespace tilefall {

class ButtonManager;
class TournamentDataSourceBase;
class TournamentRewardDialogManager;

class TournamentButtonManager : public engine::Component {
  public:
    engine::GameObject* content = nullptr;
    engine::Button* button = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* SubtitleText = nullptr;
    engine::Text* RankText = nullptr;
    TournamentDataSourceBase* tournamentDataSource = nullptr;
    std::vector<std::function<void()>> OnClick;
    engine::Ref<ButtonManager> buttonManager_script;
    TournamentRewardDialogManager* tournamentRewardDialog = nullptr;
    platform::Reachability* reachability = nullptr;
    // The rank's background, shown only with a rank.
    engine::GameObject* rankBadge = nullptr;

    bool checkConnection() const;
    void UpdateTexts();
    void OnPress();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Countdown();
    bool attached_ = false;
};

}  // namespace tilefall
