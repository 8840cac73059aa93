#pragma once
// A timed package's button, in the shop's list or in the special-package pop-up: shown only
// while its package is open and not taken, with a countdown to the end of its window.
#include <string>

#include "core/DateTime.h"
#include "core/config/SpecialPackageClass.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace tilefall {

class ShopManager;
class SpecialPackageMenu;

class SpecialPackageBtn : public engine::Component {
  public:
    // The localized words of the countdown.
    struct Words {
        std::string limit, day, hour, minute, second;
    };

    // ---- set by the template ----
    engine::Ref<engine::Text> name_text;
    engine::Ref<engine::Text> coin_text;
    engine::Ref<engine::Text> price_text;
    engine::Ref<engine::Text> timer_text;
    engine::Ref<engine::Text> shuffle_text;
    engine::Ref<engine::Text> topHelp_text;
    engine::Ref<engine::Text> bottomHelp_text;
    engine::Ref<engine::GameObject> hintBadges;  // the three hint counts, hidden for a small pop-up package
    engine::Ref<engine::Image> pack_image;
    Words words;
    bool isRTL = false;
    SpecialPackageMenu* menu = nullptr;

    // Lays the button out for `package`; false (and the button hidden) when it is not offered:
    // in the shop a package never presented in the pop-up, anywhere a taken or closed one.
    bool SetData(ShopManager* manager, const SpecialPackageClass& package, int listIndex,
                 const std::string& sprite, bool inPopUp);
    void OnEnable() override;
    void FixedUpdate() override;
    void Button_ShopPack();

    // The countdown for `seconds` left: "limit : 1 day 2 hour 3 minute 4 second" left to right,
    // mirrored word by word for right-to-left languages.
    static std::string CountdownText(long long seconds, const Words& words, bool rightToLeft);

    const SpecialPackageClass& package() const { return package_; }
    const DateTime& start() const { return start_; }

  private:
    ShopManager* manager_ = nullptr;
    SpecialPackageClass package_;
    DateTime start_;
    int listIndex_ = 0;
    int steps_ = 0;
    long long shownSeconds_ = -1;
    bool hasData_ = false;
};

}  // namespace tilefall
