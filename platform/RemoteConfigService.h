#pragma once
// Our remote-configuration service: defaults per key, a fetch from the configured source on a
// worker thread, activation of fetched values, and string values per key. Activated values are
// kept in the preferences store, so a launch starts with the values activated in an earlier one.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/AsyncOperation.h"

namespace platform {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
const char* ToString(DependencyStatus status);

struct RemoteConfigSettings {
    // Empty: no source (the game runs on its built-in values). Otherwise a JSON file path, or an
    // http:// or https:// address.
    std::string source;
    // False makes the dependency check fail, to exercise the game's fallbacks.
    bool available = true;
    // With `available` false: whether the dependency fix makes the service available.
    bool fixable = false;
    double timeoutSeconds = 10;

    // Settings from the environment: TILEFALL_REMOTE_CONFIG (source) and
    // TILEFALL_REMOTE_UNAVAILABLE=1.
    static RemoteConfigSettings FromEnvironment();
};

class RemoteConfigService {
  public:
    static constexpr const char* ActivatedKey = "RemoteConfig_activated";

    static RemoteConfigService& Instance();
    ~RemoteConfigService();

    // Replaces the settings and starts afresh: defaults and fetched values are dropped, activated
    // values are read back from the preferences store. Waits for a fetch under way.
    void Configure(RemoteConfigSettings settings);
    const RemoteConfigSettings& settings() const { return settings_; }

    DependencyStatus CheckDependencies() const;
    std::shared_ptr<AsyncOperation> FixDependenciesAsync();

    // Adds defaults; an empty key is rejected with std::invalid_argument.
    void SetDefaults(const std::map<std::string, std::string>& defaults);
    // Fetches the document from the source on a worker thread. Values fetched earlier than
    // `cacheExpirationSeconds` ago would be reused; 0 always asks the source.
    std::shared_ptr<AsyncOperation> FetchAsync(double cacheExpirationSeconds);
    // Makes the last fetched values current. Returns whether new values were activated.
    bool Activate();
    // The activated value, else the default, else empty.
    std::string GetString(const std::string& key) const;

    // Blocks until the fetch under way (if any) has ended (tools and tests).
    void WaitForFetch();
    // Fetches started since Configure (diagnostics and tests).
    int FetchCount() const { return fetchCount_; }

  private:
    RemoteConfigService();
    void LoadActivated();
    void SaveActivated() const;
    void RunFetch(std::shared_ptr<AsyncOperation> operation);

    RemoteConfigSettings settings_;
    bool fixed_ = false;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> activated_;

    mutable std::mutex mutex_;  // guards fetched_ and hasFetched_ (written by the worker)
    std::map<std::string, std::string> fetched_;
    bool hasFetched_ = false;
    double lastFetchTime_ = -1;
    int fetchCount_ = 0;
    std::thread worker_;
};

}  // namespace platform
