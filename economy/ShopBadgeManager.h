#pragma once
// The badge on the shop button: shows from a level on, until the shop is opened in this run
// (type 1) or at most once per calendar day (type 2), on the right, on the left or as a text
// badge on the left.
#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace tilefall {

class LevelNumbers;
class Shop_RemoteConfigData;

class ShopBadgeManager : public engine::Component {
  public:
    static constexpr const char* kLastShowKey = "shopBadgeLastShowData";

    Shop_RemoteConfigData* shop_data = nullptr;
    const LevelNumbers* levelNumbers = nullptr;
    // Right, left, left text.
    std::array<engine::Ref<engine::GameObject>, 3> badges;
    // True until the shop is opened in this run of the game (kept by the world across scenes).
    bool* showThisRun = nullptr;

    void Start() override;
    void OnDestroy() override;
    void OnShopOpen();
    bool canShowBadge() const;
    void UpdateBadgeLocation();
    // Which badge shows (0..2), or -1 for none.
    int ShownBadge() const;

  private:
    bool subscribed_ = false;
};

}  // namespace tilefall
