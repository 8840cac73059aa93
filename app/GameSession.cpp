#include "app/GameSession.h"

#include <memory>

#include "app/DataFolder.h"
#include "app/GameContent.h"
#include "app/GameWorld.h"
#include "app/LoadingScene.h"
#include "app/MainScene.h"
#include "app/RemoteConfigStartUp.h"
#include "core/config/Gameplay_RemoteConfigData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/SqlitePreferences.h"
#include "level/LevelHolder.h"
#include "platform/MainAnalytics.h"
#include "platform/SecondAnalytics.h"

namespace tilefall {

namespace {
std::filesystem::path& DataDirSlot() {
    static std::filesystem::path dir;
    return dir;
}
}  // namespace

const std::filesystem::path& GameSession::DataDir() {
    return DataDirSlot();
}

bool GameSession::Prepare(const Options& options, std::string& error) {
    if (options.useDataFolder) {
        const std::filesystem::path dir = DataFolder::Resolve(options.dataDir);
        if (!DataFolder::Ensure(dir)) {
            error = "cannot use the data folder " + dir.string();
            return false;
        }
        DataDirSlot() = dir;
        engine::Log::AddFile(dir / "tilefall.log");
        engine::Preferences::SetCurrent(engine::SqlitePreferences::Open(dir / "prefs.db"));
        platform::MainAnalytics::Instance().Open(dir / "analytics_main.jsonl");
        platform::SecondAnalytics::Instance().Open(dir / "analytics_second.jsonl");
    } else {
        DataDirSlot().clear();
        engine::Preferences::SetCurrent(std::make_shared<engine::MemoryPreferences>());
    }
    // The generator's early-level rules follow the normal level counter of the current language.
    Gameplay_RemoteConfigData::SetNormalLevelSource(&LevelHolder::DefaultNormalLevelCounter);
    if (!GameContent::LoadLocalization(options.language)) {
        error = options.language.empty() ? "cannot load the game's texts"
                                         : "cannot load the game's texts in \"" + options.language + "\"";
        return false;
    }
    return true;
}

void GameSession::RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(kLoadingScene, [](engine::Scene& s) { BuildLoadingScene(s, GameWorld::Instance()); });
    scenes.Register(kMainScene, [](engine::Scene& s) { BuildMainScene(s, GameWorld::Instance()); });
}

void GameSession::Launch(engine::Engine& engine, const platform::RemoteConfigSettings& remoteConfig) {
    GameWorld& world = GameWorld::Instance();
    RemoteConfigStartUp::BeginLaunch(world.config, world.firebase, remoteConfig);
    RegisterScenes(engine.scenes());
    engine.scenes().LoadScene(kLoadingScene);
}

}  // namespace tilefall
