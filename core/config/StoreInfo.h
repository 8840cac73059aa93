#pragma once
// The StoreInfo configuration group.
#include <string>

#include "core/config/RemoteConfigData.h"
#include "core/config/StoreInfo_Remote.h"

namespace tilefall {

// Which store a build is for.
enum class StoreEnum { GooglePlay = 0, AppStore = 1, Native = 2 };

class StoreInfo : public RemoteConfigData<StoreInfo_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // The interface language that counts as the native one.
    std::string targetName = "Persian";
    // Which store this build is for.
    StoreEnum store = StoreEnum::GooglePlay;
    bool ShowLanguageMenu_firstTime = true;

    bool isNativeFontShow() const { return data().isNativeFontActive; }

    // Plain reads of the current values.
    bool isNativeFontActive() const { return data().isNativeFontActive; }
    const std::string& homePageLink() const { return data().homePageLink; }
};

}  // namespace tilefall
