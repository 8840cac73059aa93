#pragma once
// What lives as long as the game runs and is shared by both scenes: every event asset (one Events
// instance), the theme's colour set, the player's level numbers and the normal level holder, the
// board generator, the live audio service's slot, the configuration groups, the online services
// with their start-up state, the audio clips and the analytics of the session. Whoever runs the
// game owns the world (through its session) and the scene builders hand its members to the
// components.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/BoardAudioBridge.h"
#include "app/GameContent.h"
#include "core/AccessibilityOptions.h"
#include "core/BackgroundInfoClass.h"
#include "core/Events.h"
#include "core/FirebaseServices.h"
#include "core/LanguageSourceSheet.h"
#include "core/PoolTemplate.h"
#include "core/RandomXor32.h"
#include "core/UIColor.h"
#include "core/config/RemoteConfigRegistry.h"
#include "daily/DailyGameInfo.h"
#include "engine/AudioClip.h"
#include "level/LevelHolder.h"
#include "level/LevelNumbers.h"
#include "platform/BackendClient.h"
#include "platform/BackendSettings.h"
#include "platform/DesktopNotifications.h"
#include "platform/Reachability.h"
#include "platform/RecordingStorySharing.h"
#include "platform/Store.h"
#include "platform/TestAdNetwork.h"
#include "play/WordsPotHolder.h"
#include "play/WordsPotLetters.h"
#include "services/AdManager.h"
#include "services/PlayfabManager.h"
#include "services/Segment.h"
#include "services/ZorvoAnalyticEvents.h"
#include "services/ZorvoSegment.h"
#include "shell/AudioServiceSlot.h"
#include "shell/BackgroundList.h"
#include "shell/ItemEnum.h"
#include "tournament/StarTournamentDataSource.h"

namespace platform {
class Analytics;
}

namespace tilefall {

class PoolTemplate;
class TopBoardPrefabs;

struct GameWorld {
    // Made after the session prepared the preferences and the content (it reads the stored theme).
    explicit GameWorld(platform::Analytics& analytics);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    Events events;
    // Text size, colour-blind-safe states and reduced motion (read from the preferences).
    AccessibilityOptions accessibility;
    // The listener that keeps the engine's motion style on the reduce-motion switch (-1 before
    // the scene is wired).
    int motionListener = -1;
    UIColor uiColor;
    // The theme the scenes are built with: the stored background's (the built-in one without).
    BackgroundInfoClass theme;
    BackgroundList backgrounds;
    ThemeExtras extras;
    // The generator of every stack board; loading the level in progress seeds it.
    RandomXor32 boardRandom;
    LevelNumbers levelNumbers;
    LevelHolder levelHolder{levelNumbers, boardRandom};
    // The words pot of each language, and the letters that fly into it.
    WordsPotHolder wordsPotHolder{&levelHolder};
    WordsPotLetters wordsPotLetters;
    // The live audio service, and the board's sounds played on it.
    AudioServiceSlot audioService;
    BoardAudioBridge boardAudio{audioService};
    // Interface language -> the first visible board word (kept for the notifications).
    std::map<std::string, std::string> lastVisibleWord;
    RemoteConfigRegistry config;
    FirebaseServices firebase;
    // The daily game's state (the daily button, the level flow and the wheel share it).
    DailyGameInfo dailyGame;
    // The two advert networks: on the desktop, test networks that answer as TILEFALL_ADS asks
    // (nofill by default: no adverts unless asked for); the game draws what they show.
    platform::AdFillMode adMode = platform::TestAdNetwork::ModeFromEnvironment();
    platform::TestAdNetwork adMobNetwork{"AdMob", adMode};
    platform::TestAdNetwork vessaAdNetwork{"VessaAd", adMode, true};
    // The game's advertising (banner, interstitials, rewarded adverts and their rules).
    AdManager adverts{adMobNetwork, vessaAdNetwork};
    // The app store: none on a desktop, or the sandbox store TILEFALL_TEST_STORE asks for.
    std::unique_ptr<platform::Store> store;
    // The shop badge of type 1 shows until the shop is opened in this run of the game.
    bool shopBadgeThisRun = true;
    // The localization's spreadsheet address, kept equal to the Gameplay group's googleSheetURL.
    LanguageSourceSheet sheetSource;
    platform::Analytics& analytics;
    // The counted events with their term text, and the live start-events and segment components
    // (made with the loading scene, kept across scene loads).
    ZorvoAnalyticEvents zorvoEvents;
    engine::Ref<ZorvoSegment> zorvoSegment;
    engine::Ref<Segment> segment;
    // Whether the internet can be reached: online unless the session's command installs the
    // device's own answer (tests keep the fixed one).
    std::shared_ptr<platform::Reachability> reachability =
        std::make_shared<platform::FixedReachability>(true);
    // The cloud profile: what the backend is trusted with, its client (none until the session's
    // command starts it: then the cloud stays off) and the game's side of the profile.
    platform::BackendSettings backendSettings;
    // The session's data folder (empty without one): the invitation's picture is saved there.
    std::filesystem::path dataFolder;
    std::unique_ptr<platform::BackendClient> backend;
    PlayfabManager playfab;
    // The local-notification facility (the session keeps its schedule in the data folder) and the
    // story sharing: recorded only, unless the session's command installs the desktop's own.
    std::shared_ptr<platform::DesktopNotifications> notifications =
        std::make_shared<platform::DesktopNotifications>();
    std::shared_ptr<platform::StorySharing> sharing = std::make_shared<platform::RecordingStorySharing>();
    // The tournament of the Tournament group (its texts and pictures are set with the main scene).
    StarTournamentDataSource tournament;

    // Templates of the board's pooled pieces.
    std::unique_ptr<PoolTemplate> stackCellTemplate;
    std::unique_ptr<TopBoardPrefabs> topBoardPrefabs;

    std::shared_ptr<const engine::AudioClip> music_main;
    std::shared_ptr<const engine::AudioClip> music_game;
    std::array<std::shared_ptr<const engine::AudioClip>, kItemCount> sounds;

    // Takes the theme of the background stored as current (scenes built afterwards use it).
    void UseStoredTheme();
};

}  // namespace tilefall
