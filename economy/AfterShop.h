#pragma once
// The screen shown when the player backs out of the shop (menu afterShop): an offer of coins for
// watching a rewarded advert.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace tilefall {

class Ad_RemoteConfigData;
class CoinInfo;

class AfterShop : public engine::Component {
  public:
    static constexpr const char* kAdvertPlacement = "afterShop";

    Ad_RemoteConfigData* ad_data = nullptr;
    engine::Ref<CoinInfo> coinInfo_script;
    engine::Ref<engine::Text> content_text;
    engine::Ref<engine::Text> reward_text;
    // The advert button: shown only while a rewarded advert is ready.
    engine::Ref<engine::GameObject> advert_object;
    std::function<bool()> rewardedAdReady;
    // The localized content as written (not yet fixed for right-to-left display), with "(1)"
    // where a line breaks.
    std::string content;
    // A rewarded advert for a placement; done(true) once it was watched to the end.
    std::function<void(const std::string& placement, std::function<void(bool watched)> done)> showRewarded;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Button_ShowAd();
    // The reward text: "+" and the advert's coins.
    void RefreshReward();

  private:
    bool subscribed_ = false;
};

}  // namespace tilefall
