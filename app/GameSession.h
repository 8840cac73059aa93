#pragma once
// Everything a launch of the game needs before its first frame, shared by `tilefall play`, the
// screenshot and autoplay tools and the scene tests: the data folder with its preferences
// database, log file and analytics files, the content, the game world and the two scenes.
// Whoever runs the game owns the session, declared before its engine so that the world outlives
// the scenes that use it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Analytics.h"
#include "platform/BackendSettings.h"
#include "platform/RemoteConfigService.h"

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace tilefall {

struct GameWorld;

class GameSession {
  public:
    static constexpr const char* kLoadingScene = "LoadingScene";
    static constexpr const char* kMainScene = "MainScene";

    struct Options {
        // Name or code; empty takes the language the player chose last (or the content's first).
        std::string language;
        std::optional<std::filesystem::path> dataDir;
        // Without a data folder (tests) the preferences stay in memory and nothing is written.
        bool useDataFolder = true;
    };

    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False with `error` set when the data folder or the content cannot be used.
    bool Prepare(const Options& options, std::string& error);
    // The picture the loading screen opens on: the stored background's (makes the world; empty
    // when the stored place is outside the list).
    std::string LoadingPicture();
    // Makes the world (once) and registers the scenes that are built from it.
    void RegisterScenes(engine::SceneManager& scenes);
    // Starts the online services on the remote-configuration source in `remoteConfig` (the
    // commands pass RemoteConfigSettings::FromEnvironment()), registers the scenes and loads the
    // loading scene: the game starts with the next frame.
    void Launch(engine::Engine& engine, const platform::RemoteConfigSettings& remoteConfig = {});

    // Starts the backend client of the cloud profile (the commands pass
    // BackendSettings::FromEnvironment()) with the device id kept in the data folder.
    void UseBackend(const platform::BackendSettings& settings);

    // The world of the game; made by the first of RegisterScenes, Launch or this call, after Prepare.
    GameWorld& world();
    platform::Analytics& analytics() { return analytics_; }
    // The data folder in use (empty without one).
    const std::filesystem::path& dataDir() const { return dataDir_; }

  private:
    void UseChosenLanguage();
    std::filesystem::path dataDir_;
    platform::Analytics analytics_;
    std::unique_ptr<GameWorld> world_;
};

}  // namespace tilefall
