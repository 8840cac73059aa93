/*
 * Builds the state both scenes share and links its parts by pointers to one another. The
 * constructor loads configuration, options and the built-in theme, attaches the adverts, picks a
 * store, lays the stored background's theme over the built-in one, then makes the clips and board
 * templates. Because of those pointers the world must stay at one address while in use.
 */
#include "app/GameWorld.h"

#include <cstdlib>
#include <string>

#include "app/TileArt.h"
#include "board/StackCell.h"
#include "board/TopBoardPrefabs.h"
#include "core/PoolTemplate.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "platform/NoStore.h"
#include "platform/SandboxStore.h"
#include "shell/BackgroundCatalog.h"
#include "shell/BackgroundManager.h"

namespace tilefall {

namespace {
std::shared_ptr<const engine::AudioClip> Clip(std::string_view name) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::string(name)});
}
// TILEFALL_TEST_STORE=approve|decline|cancel|pending: the sandbox store; otherwise no store.
std::unique_ptr<platform::Store> MakeStore() {
    const char* asked = std::getenv("TILEFALL_TEST_STORE");
    // Unset and empty both mean no store, and neither is logged.
    if (!asked || !*asked) return std::make_unique<platform::NoStore>();
    if (const auto mode = platform::SandboxStore::ParseMode(asked)) {
        engine::Log::Info(std::string("store: the sandbox store (") + asked + ")");
        return std::make_unique<platform::SandboxStore>(*mode);
    }
    engine::Log::Warning(
        std::string("TILEFALL_TEST_STORE wants approve, decline, cancel or pending, not \"") + asked +
        "\"; there is no store");
    return std::make_unique<platform::NoStore>();
}
}  // namespace

GameWorld::GameWorld(platform::Analytics& sessionAnalytics) : analytics(sessionAnalytics) {
    config.LoadBuiltIns();
    accessibility.Load();
    levelHolder.levelChangedEvent = &events.levelChanged;
    // The generator's early-level rules follow the normal level counter of the current language.
    config.gameplay.SetNormalLevelSource([this] { return levelNumbers.NormalLevelCounter(); });
    GameContent::LoadTheme(theme, uiColor, extras);
    backgrounds.backgroundList = BackgroundCatalog::Load();
    backgrounds.backgroundRemote_data = &config.background;
    adverts.ad_data = &config.ad;
    adverts.startManager_script = &levelNumbers;
    adverts.analytics = &analytics;
    adverts.rewardAd_script.adWatched_event = &events.adWatched;
    adverts.Attach();
    store = MakeStore();
    // Comes after LoadTheme, which would otherwise overwrite the stored theme, and after the
    // background list it searches is loaded.
    UseStoredTheme();
    music_main = Clip("music_main");
    music_game = Clip("music_game");
    // The cast relies on the ItemEnum values running from 0 to kItemCount - 1 without gaps.
    for (int i = 0; i < kItemCount; ++i) sounds[i] = Clip(ItemName(static_cast<ItemEnum>(i)));
    stackCellTemplate = TileArt::StackCellTemplate(&uiColor, &boardAudio, &accessibility);
    topBoardPrefabs = std::make_unique<TopBoardPrefabs>(TopBoardPrefabs::Wiring{
        &events.wordFounded, &events.colorThemeChanged, &events.addPoints, &uiColor, &accessibility});
}

void GameWorld::UseStoredTheme() {
    const int index = engine::Preferences::Current().GetInt(BackgroundManager::kIndexKey, 0);
    // With nothing stored the index is 0. A missing entry, or one without a script, leaves the
    // theme as it was; otherwise theme, letter colour and uiColor change together so that they
    // agree.
    if (const BackgroundClass* entry = backgrounds.At(index); entry && entry->script) {
        theme = *entry->script;
        extras.letterColor = theme.letterColor;
        uiColor.SetColor(theme);
    }
}

GameWorld::~GameWorld() {
    // The source lambda captured this world, so it is dropped here while the members still exist.
    config.gameplay.SetNormalLevelSource(nullptr);
}

}  // namespace tilefall
