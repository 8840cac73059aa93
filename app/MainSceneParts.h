#pragma once
// The main scene as its builders made it: each builder returns the objects and components of
// its feature, and the Wire functions (one per feature, see MainSceneWiring.h) read these parts
// to connect events, references and presses.
#include <vector>

#include "app/AdvertArt.h"
#include "app/BackgroundArt.h"
#include "app/BarButtonParts.h"
#include "app/CoinArt.h"
#include "app/DailyGameArt.h"
#include "app/DailyRewardArt.h"
#include "app/GameScreenArt.h"
#include "app/HintBarArt.h"
#include "app/InviteArt.h"
#include "app/LanguageMenuArt.h"
#include "app/LevelListArt.h"
#include "app/MainMenuArt.h"
#include "app/MissingWordArt.h"
#include "app/RateUsArt.h"
#include "app/RewardBarArt.h"
#include "app/SafeAreaArt.h"
#include "app/ServicesArt.h"
#include "app/ShopArt.h"
#include "app/ToastArt.h"
#include "app/TournamentParts.h"
#include "app/TutorialArt.h"
#include "app/VideoPlayerArt.h"
#include "app/WordsPotArt.h"

namespace tilefall {

class BackMenu;
class BasicButtons;
class ButtonManager;
class PoolWarmer;
class StartManager;
class StartUp;
class TextSizeApplier;

struct ManagerParts {
    ButtonManager* buttons = nullptr;
    StartManager* start = nullptr;
    StartUp* startUp = nullptr;
    BackMenu* back = nullptr;
    BasicButtons* openSetting = nullptr;
    BasicButtons* goBack = nullptr;
    PoolWarmer* poolWarmer = nullptr;     // fills the boards' pools when the scene starts
    TextSizeApplier* textSize = nullptr;  // every text at the player's text size
};

struct MainSceneParts {
    ManagerParts managers;
    SafeAreaParts safeArea;
    BackgroundParts backgrounds;
    GameScreenParts game;
    MissingWordParts missingWord;
    HintBarParts hints;
    WordsPotParts wordsPot;
    PraiseToastParts praise;
    AfterGameParts afterGame;
    RewardParts rewards;
    MainMenuParts mainMenu;
    SettingParts setting;
    DailyRewardParts dailyReward;
    LevelListParts levels;
    LanguageMenuParts language;
    InviteParts invite;
    BarParts bar;
    CoinParts coins;
    MessageToastParts toast;
    TutorialParts tutorials;
    DailyParts daily;
    TournamentParts tournament;
    AdvertParts adverts;
    RateUsParts rateUs;
    VideoPlayerParts videoPlayer;
    ShopParts shop;
    ServicesParts services;

    // Every bar button of the scene, whichever builder made it.
    std::vector<const BarButtonParts*> BarButtons() const;
    const BarButtonParts* Bar(buttonEnum which) const;
};

}  // namespace tilefall
