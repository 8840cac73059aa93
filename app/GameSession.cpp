/*
 * Brings a run of the game up in stages: Prepare installs the preferences, the analytics choice,
 * the texts and the language, then the first call of world() builds the shared GameWorld from
 * them. Backend set-up, scene registration and launch all work on that one world. The order
 * matters: a world made before Prepare misses the prepared preferences and the data folder, and a
 * later Prepare does not rebuild it.
 */
#include "app/GameSession.h"

#include <memory>

#include "app/DataFolder.h"
#include "app/GameContent.h"
#include "app/GameWorld.h"
#include "app/LoadingScene.h"
#include "app/MainScene.h"
#include "app/RemoteConfigStartUp.h"
#include "engine/AppServices.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/SqlitePreferences.h"
#include "level/I2Helper.h"
#include "platform/DeviceId.h"
#include "platform/LanguageChoice.h"
#include "platform/LocalizationManager.h"
#include "shell/AnalyticsChoice.h"
#include "shell/BackgroundClass.h"
#include "shell/LoadingManager.h"

namespace tilefall {

GameSession::GameSession() = default;
GameSession::~GameSession() = default;

bool GameSession::Prepare(const Options& options, std::string& error) {
    if (options.useDataFolder) {
        const std::filesystem::path dir = DataFolder::Resolve(options.dataDir);
        if (!DataFolder::Ensure(dir)) {
            error = "cannot use the data folder " + dir.string();
            return false;
        }
        dataDir_ = dir;
        engine::Log::AddFile(dir / "tilefall.log");
        // Must be in place before the world is made, whose constructor reads the stored background
        // index through Preferences::Current().
        engine::Preferences::SetCurrent(engine::SqlitePreferences::Open(dir / "prefs.db"));
        analytics_.Open(dir);
        analytics_.OpenCollector(platform::AnalyticsCollector::Settings::FromEnvironment(), dir);
    } else {
        // Clears a folder left by an earlier Prepare; world() takes the empty path to mean that
        // the notifications keep their default object.
        dataDir_.clear();
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    }
    // The player's choice whether the game reports to analytics at all.
    AnalyticsChoice::Apply(analytics_);
    if (!GameContent::LoadLocalization(options.language)) {
        error = options.language.empty() ? "cannot load the game's texts"
                                         : "cannot load the game's texts in \"" + options.language + "\"";
        return false;
    }
    // Without a language asked for, the one the player chose last time.
    if (options.language.empty()) UseChosenLanguage();
    return true;
}

void GameSession::UseChosenLanguage() {
    const std::optional<std::string> chosen = platform::LanguageChoice::Stored();
    if (!chosen) return;
    auto& localization = platform::LocalizationManager::Current();
    // A stored language the game lacks is not an error: the current one stays, the warning names
    // it, and Prepare still succeeds.
    if (!localization.SetCurrentLanguage(*chosen)) {
        engine::Log::Warning("The chosen language \"" + *chosen + "\" is not in the game; " +
                             localization.CurrentLanguage() + " is used");
        return;
    }
    I2Helper::CheckSavePrefTerm();
}

std::string GameSession::LoadingPicture() {
    const BackgroundClass* entry = world().backgrounds.At(LoadingManager::StoredIndex());
    return entry ? entry->picture : std::string();
}

GameWorld& GameSession::world() {
    if (!world_) {
        world_ = std::make_unique<GameWorld>(analytics_);
        world_->dataFolder = dataDir_;
        if (!dataDir_.empty())
            world_->notifications = std::make_shared<platform::DesktopNotifications>(dataDir_);
    }
    return *world_;
}

void GameSession::UseBackend(const platform::BackendSettings& settings) {
    GameWorld& w = world();
    // Assigning the new client below destroys the previous one, so the profile lets go of its raw
    // pointer first; on a second call it would otherwise dangle for a moment.
    w.playfab.backend = nullptr;
    w.backendSettings = settings;
    w.backend = std::make_unique<platform::BackendClient>(settings);
    w.playfab.backend = w.backend.get();
    w.playfab.deviceId = platform::DeviceId::ForFolder(dataDir_);
    const engine::AppServices& app = engine::AppServices::Current();
    w.playfab.os = app.operatingSystem();
    w.playfab.model = app.deviceModel();
}

void GameSession::RegisterScenes(engine::SceneManager& scenes) {
    // The builders run later, when a scene is loaded, and hold this raw pointer, so the session
    // must outlive the scene manager's use of them.
    GameWorld* w = &world();
    scenes.Register(kLoadingScene, [w](engine::Scene& s) { BuildLoadingScene(s, *w); });
    scenes.Register(kMainScene, [w](engine::Scene& s) { BuildMainScene(s, *w); });
}

void GameSession::Launch(engine::Engine& engine, const platform::RemoteConfigSettings& remoteConfig) {
    GameWorld& w = world();
    RemoteConfigStartUp::BeginLaunch(w.config, w.firebase, remoteConfig);
    // LoadScene asks for a scene by name, so the names are registered first.
    RegisterScenes(engine.scenes());
    engine.scenes().LoadScene(kLoadingScene);
}

}  // namespace tilefall
