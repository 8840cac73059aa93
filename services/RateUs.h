#pragma once
// The rating prompt: offered by the level flow after the levels the RateUs group lists, until the
// player has rated ("isRateDone") or has left it without rating on two listed levels
// ("rateUsDismissed", with the level of the last dismissal in "rateUsDismissedLevel"; a level on
// which it was left is not offered again, so the next press goes on). Five stars open the store's
// rating page; fewer are only recorded.
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "play/RatingGate.h"
#include "services/StarBtnEnum.h"

namespace engine {
class Image;
}

namespace tilefall {

class ButtonManager;
class LevelNumbers;
class RateUs_RemoteConfigData;
class RateUs_Store;
class StoreInfo;
class Toast;

class RateUs : public engine::Component, public RatingGate {
  public:
    static constexpr const char* kRateDoneKey = "isRateDone";
    static constexpr const char* kDismissedKey = "rateUsDismissed";
    static constexpr const char* kDismissedLevelKey = "rateUsDismissedLevel";
    // Listed levels on which the prompt may be left without rating before it is no longer offered.
    static constexpr int kDismissalsToStop = 2;

    engine::Ref<ButtonManager> buttonManager_script;
    RateUs_Store* rateUs_Store_script = nullptr;
    std::vector<engine::Image*> starImages;  // the five stars, in order
    int starCount = 0;
    const RateUs_RemoteConfigData* rateUs_data = nullptr;
    const StoreInfo* store_data = nullptr;
    engine::Color color_selectd = engine::Color::Hex(0xFFC83D);
    engine::Color color_notSelcted = engine::Color::Hex(0x9AA0A6);
    // The message toast ("rateDone") and the player's level numbers (launch values when unset).
    Toast* toast = nullptr;
    const LevelNumbers* levelNumbers = nullptr;

    bool RateUs_Availability(bool isPlayerClick) override;
    void RateStar_Click(StarBtnEnum kind, int starNum);
    void RateStar_ChangeColor();
    void Btn_Submit();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static bool isRateDone();
    static int dismissals();

  private:
    engine::Routine ColorWave();
    bool IsListedLevel() const;

    int offeredLevel_ = 0;  // the level (just reached) the prompt was offered on, 0 when not offered
    bool submitted_ = false;
};

}  // namespace tilefall
