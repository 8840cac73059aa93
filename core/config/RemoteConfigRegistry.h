#pragma once
// Every configuration group of the process, each with its remote key, in the fixed order of
// registration and updating. Built-in values come from one JSON file per group
// (<content>/config/<group name>.json).
#include <filesystem>
#include <string_view>

#include "core/config/Ad_RemoteConfigData.h"
#include "core/config/Background_RemoteConfigData.h"
#include "core/config/DailyGame_RemoteConfigData.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "core/config/HelpButton_RemoteConfigData.h"
#include "core/config/Invite_RemoteConfigData.h"
#include "core/config/LocalNotification_RemoteConfigData.h"
#include "core/config/LuckyWheel_RemoteConfigData.h"
#include "core/config/MsgMenu_RemoteConfigData.h"
#include "core/config/RateUs_RemoteConfigData.h"
#include "core/config/RemoteConfigDataHolder.h"
#include "core/config/Shop_RemoteConfigData.h"
#include "core/config/SpecialPackage_RemoteConfigData.h"
#include "core/config/StoreInfo.h"
#include "core/config/ThemeOffer_RemoteConfigData.h"
#include "core/config/Tournament_RemoteConfigData.h"
#include "core/config/UpdateSheet_RemoteConfigData.h"
#include "core/config/VideoPlayer_RemoteConfigData.h"

namespace tilefall {

class RemoteConfigRegistry {
  public:
    // Groups with their zero values; call LoadBuiltIns to give them their built-in values.
    RemoteConfigRegistry();
    RemoteConfigRegistry(const RemoteConfigRegistry&) = delete;
    RemoteConfigRegistry& operator=(const RemoteConfigRegistry&) = delete;

    // Reads every group's built-in file from `configDir`. A missing or broken file logs an error
    // and leaves that group at its zero values. Returns the number of files that could not be used.
    int LoadBuiltIns(const std::filesystem::path& configDir = DefaultConfigDir());
    // Gives one group the built-in values of its file <configDir>/<group name>.json; false (with
    // the group's error line) when the file is missing or does not fit.
    static bool LoadBuiltIn(RemoteConfigData<>& group,
                            const std::filesystem::path& configDir = DefaultConfigDir());

    // The group with this asset name ("Ad", "Gameplay", ...), or null.
    RemoteConfigData<>* Find(std::string_view groupName) const;

    static std::filesystem::path DefaultConfigDir();

    Ad_RemoteConfigData ad{"Ad", "ad_config"};
    Background_RemoteConfigData background{"Background", "background_config"};
    DailyGame_RemoteConfigData dailyGame{"DailyGame", "dailygame_config"};
    Gameplay_RemoteConfigData gameplay{"Gameplay", "gameplay_config"};
    HelpButton_RemoteConfigData helpButton{"HelpButton", "helpbutton_config"};
    Invite_RemoteConfigData invite{"Invite", "invite_config"};
    LocalNotification_RemoteConfigData localNotification{"LocalNotification", "localnotification_config"};
    LuckyWheel_RemoteConfigData luckyWheel{"LuckyWheel", "luckywheel_config"};
    MsgMenu_RemoteConfigData msgMenu{"MsgMenu", "msgmenu_config"};
    RateUs_RemoteConfigData rateUs{"RateUs", "rateus_config"};
    Shop_RemoteConfigData shop{"Shop", "shop_config"};
    SpecialPackage_RemoteConfigData specialPackage{"SpecialPackage", "specialpackage_config"};
    StoreInfo storeInfo{"StoreInfo", "storeinfo_config"};
    ThemeOffer_RemoteConfigData themeOffer{"ThemeOffer", "themeoffer_config"};
    Tournament_RemoteConfigData tournament{"Tournament", "tournament_config"};
    UpdateSheet_RemoteConfigData updateSheet{"UpdateSheet", "updatesheet_config"};
    VideoPlayer_RemoteConfigData videoPlayer{"VideoPlayer", "videoplayer_config"};

    RemoteConfigDataHolder holder{{&ad, &background, &dailyGame, &gameplay, &helpButton, &invite,
                                   &localNotification, &luckyWheel, &msgMenu, &rateUs, &shop, &specialPackage,
                                   &storeInfo, &themeOffer, &tournament, &updateSheet, &videoPlayer}};
};

}  // namespace tilefall
