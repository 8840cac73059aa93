#pragma once
// The prize after a tournament: offered (by the pop-up queue or the tournament button) when the
// player ended within the prize ranks, is online and has not seen the final ranking; collecting
// pays the prize and opens the ranking page. Its parameters are "Tournament_MyRank" and
// "Tournament_PlayersCount".
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace platform {
class Reachability;
}

namespace tilefall {

class ButtonManager;
class CoinInfo;
class TournamentDataSourceBase;

class TournamentRewardDialogManager : public engine::Component {
  public:
    TournamentDataSourceBase* tournamentDataSource = nullptr;
    CoinInfo* coinInfo_script = nullptr;
    engine::Ref<ButtonManager> buttonManager_script;
    engine::Image* buttonImage = nullptr;
    engine::Text* DescriptionText = nullptr;
    engine::Text* CollectBtnText = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* ResultText = nullptr;
    platform::Reachability* reachability = nullptr;

    bool CanShow();
    bool checkConnection() const;
    std::optional<std::string> GetParameterValue(std::string_view name) const;
    void OnCollectBtn();
    // Coins paid by the last collect (0 before).
    int lastPaid() const { return lastPaid_; }

    void OnEnable() override;

  private:
    int lastPaid_ = 0;
    // A second press before the ranking page has shown the result pays nothing more.
    bool collected_ = false;
};

}  // namespace tilefall
