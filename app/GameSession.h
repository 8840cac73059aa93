#pragma once
// Everything a launch of the game needs before its first frame, shared by `tilefall play`, the
// screenshot and autoplay tools and the scene tests: the data folder with its preferences
// database, log file and analytics files, the content, and the two scenes.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/RemoteConfigService.h"

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace tilefall {

class GameSession {
  public:
    static constexpr const char* kLoadingScene = "LoadingScene";
    static constexpr const char* kMainScene = "MainScene";

    struct Options {
        std::string language;  // name or code; empty keeps the content's first language
        std::optional<std::filesystem::path> dataDir;
        // Without a data folder (tests) the preferences stay in memory and nothing is written.
        bool useDataFolder = true;
    };

    // False with `error` set when the data folder or the content cannot be used.
    static bool Prepare(const Options& options, std::string& error);
    static void RegisterScenes(engine::SceneManager& scenes);
    // Starts the online services on the remote-configuration source in `remoteConfig` (the
    // commands pass RemoteConfigSettings::FromEnvironment()), registers the scenes and loads the
    // loading scene: the game starts with the next frame.
    static void Launch(engine::Engine& engine, const platform::RemoteConfigSettings& remoteConfig = {});
    // The data folder in use (empty without one).
    static const std::filesystem::path& DataDir();
};

}  // namespace tilefall
