#pragma once
// The special-package pop-up (menu specialPackage) and the packages' keys: whether a package
// has been taken, when its window started, and the early/special rules that decide at start-up
// whether the pop-up opens.
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/config/SpecialPackageClass.h"
#include "engine/Component.h"

namespace tilefall {

class ButtonManager;
class ShopManager;
class SpecialPackageBtn;
class SpecialPackage_RemoteConfigData;

class SpecialPackageMenu : public engine::Component {
  public:
    static constexpr const char* kInfoPrefix = "specialPack_info";
    static constexpr const char* kFirstTimePrefix = "isPackageFirstTime";
    static constexpr const char* kEarlyExpireKey = "isEarlyPackageExpire";
    static constexpr std::size_t kMaxIdLength = 64;

    // ---- set when the scene is built ----
    const SpecialPackage_RemoteConfigData* special_data = nullptr;
    SpecialPackageBtn* popUpBtn = nullptr;
    ShopManager* shopManager = nullptr;
    ButtonManager* buttonManager_script = nullptr;
    // The number of starts of the game so far.
    int (*appOpenCount)() = nullptr;

    // The start-up pop-up queue's check: true means open the pop-up.
    bool FirstTimeCheck();
    // Marks the package taken when isBuyNow (and leaves the pop-up if it shows); the taken flag.
    bool SpecialPackage_BuyArchive(const std::string& id, bool isBuyNow);
    // The start of a package's window (an early package's clock starts at its first presentation).
    DateTime SpecialPackage_StartDate(const std::string& id, int duration, const std::string& type,
                                      const DateTime& startDate);
    // Whether the package has been presented (its window set up).
    static bool SpecialPackage_isActivated(const std::string& id);
    static bool IsTaken(const std::string& id);
    // Open from `start` until `duration` hours have passed.
    static bool IsOpen(const DateTime& start, int duration, const DateTime& now);
    // Package ids become preference keys: letters, digits, "_" and "-", 1 to 64 characters.
    static bool ValidPackageId(const std::string& id);
    // The configured packages with a usable id (the others skipped with a warning).
    std::vector<SpecialPackageClass> Packages() const;

  private:
    bool Considered(const SpecialPackageClass& package, bool eachAppOpen);
    bool PresentAndCheck(const SpecialPackageClass& package);
};

}  // namespace tilefall
