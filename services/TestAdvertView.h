#pragma once
// Draws what the desktop's test advert networks show: a labelled strip at the bottom edge while
// a banner is up, and a full-screen card while an interstitial (countdown, then a close button)
// or a rewarded advert (countdown to its reward, a close button all along) shows.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace platform {
class TestAdNetwork;
}

namespace tilefall {

class TestAdvertView : public engine::Component {
  public:
    // ---- set when the scene is built ----
    engine::Ref<engine::GameObject> bannerObject;
    engine::Ref<engine::Text> bannerText;
    engine::Ref<engine::GameObject> cardObject;
    engine::Ref<engine::Text> cardTitle;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::GameObject> closeButton;
    // ---- set by the wiring: the networks whose adverts it draws, the first first ----
    std::vector<platform::TestAdNetwork*> networks;

    void OnEnable() override;
    void Update() override;
    // The close button and a tap on the banner.
    void Button_Close();
    void Button_Banner();

  private:
    platform::TestAdNetwork* ShowingNetwork() const;
    platform::TestAdNetwork* BannerNetwork() const;
    void Refresh();

    // What is drawn now, so that nothing changes on frames where nothing does.
    const platform::TestAdNetwork* drawnBanner_ = nullptr;
    const platform::TestAdNetwork* drawnCard_ = nullptr;
    int drawnFormat_ = -1;
    int drawnSeconds_ = -1;
    bool drawnClose_ = false;
    bool drawnEarned_ = false;
};

}  // namespace tilefall
