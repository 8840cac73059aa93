#pragma once
// Our remote-configuration service: defaults per key, a fetch from the configured source on a
// worker thread, activation of fetched values, and string values per key. Activated values are
// kept in the preferences store, so a launch starts with the values activated in an earlier one.
// Nothing waits for the network: a fetch that is still under way when the service is configured
// anew or destroyed is left to end on its own, and what it brings is dropped.
#include <map>
#include <memory>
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

class MessagingClient;
class PushMessageQueue;

class RemoteConfigService {
  public:
    static constexpr const char* ActivatedKey = "RemoteConfig_activated";

    // The push messages of each fetched document go to `messaging`'s inbox.
    explicit RemoteConfigService(MessagingClient& messaging);
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // Replaces the settings and starts afresh: defaults and fetched values are dropped, activated
    // values are read back from the preferences store, a fetch under way is dropped.
    void Configure(RemoteConfigSettings settings);
    const RemoteConfigSettings& settings() const { return settings_; }
    bool HasSource() const { return !settings_.source.empty(); }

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
    // True when a source is configured but no document has come from it: the fetch of this launch
    // has failed and none was activated in an earlier one. A key without a value is then a fault
    // of the remote side; otherwise it only means the document leaves that key out.
    bool NothingFetched() const;

    // Blocks until the fetch under way (if any) has ended (tools and tests).
    void WaitForFetch();
    // Fetches started since Configure (diagnostics and tests).
    int FetchCount() const { return fetchCount_; }

  private:
    struct Fetch;  // what one fetch's worker shares with the service (RemoteConfigService.cpp)

    void LoadActivated();
    void SaveActivated() const;
    void DropFetch();

    RemoteConfigSettings settings_;
    bool fixed_ = false;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> activated_;
    bool hasDocument_ = false;  // a document was activated, in this launch or an earlier one

    std::shared_ptr<PushMessageQueue> inbox_;
    std::shared_ptr<Fetch> fetch_;  // the last fetch started from the source
    std::thread worker_;
    double lastFetchTime_ = -1;
    int fetchCount_ = 0;
};

}  // namespace platform
