/*
 * Fetches a configuration document on a worker thread and serves its values ahead of built-in
 * defaults. FetchAsync starts the worker, which leaves the values in a shared Fetch and the push
 * messages in the inbox. Activate then makes the values current and saves them to the preferences,
 * from which LoadActivated restores them; until then GetString answers from the earlier ones. The
 * mutex in Fetch guards what worker and service share, while the service's own members have no
 * lock.
 */
#include "platform/RemoteConfigService.h"

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "platform/MessagingClient.h"
#include "platform/PushMessageQueue.h"
#include "platform/RemoteConfigSource.h"

namespace platform {

namespace {
double Seconds() {
    using namespace std::chrono;
    // The steady clock keeps changes of the system time out of the cache age.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

RemoteConfigSettings RemoteConfigSettings::FromEnvironment() {
    RemoteConfigSettings s;
    if (const char* source = std::getenv("TILEFALL_REMOTE_CONFIG")) s.source = source;
    // Only the exact text "1" makes the service unavailable.
    if (const char* off = std::getenv("TILEFALL_REMOTE_UNAVAILABLE")) s.available = std::string(off) != "1";
    return s;
}

// One fetch's state. The worker holds it too, so it stays valid when the service drops the fetch.
struct RemoteConfigService::Fetch {
    std::mutex mutex;
    bool dropped = false;  // the service no longer wants the result
    bool ended = false;
    bool failed = false;
    bool taken = false;  // the values have been activated
    std::map<std::string, std::string> values;
};

RemoteConfigService::RemoteConfigService(MessagingClient& messaging) : inbox_(messaging.Inbox()) {
    LoadActivated();
}

RemoteConfigService::~RemoteConfigService() {
    DropFetch();
}

void RemoteConfigService::Configure(RemoteConfigSettings settings) {
    DropFetch();
    settings_ = std::move(settings);
    fixed_ = false;
    defaults_.clear();
    // A negative time means no fetch yet, so the next FetchAsync is not answered from the cache.
    lastFetchTime_ = -1;
    fetchCount_ = 0;
    LoadActivated();
}

DependencyStatus RemoteConfigService::CheckDependencies() const {
    return settings_.available || fixed_ ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

std::shared_ptr<AsyncOperation> RemoteConfigService::FixDependenciesAsync() {
    if (!settings_.available && settings_.fixable) fixed_ = true;
    return AsyncOperation::Completed(true);
}

void RemoteConfigService::SetDefaults(const std::map<std::string, std::string>& defaults) {
    // All keys are checked before the first is stored, so a throw leaves the defaults unchanged.
    for (const auto& [key, value] : defaults) {
        if (key.empty()) throw std::invalid_argument("a default without a key");
    }
    for (const auto& [key, value] : defaults) defaults_[key] = value;
}

std::shared_ptr<AsyncOperation> RemoteConfigService::FetchAsync(double cacheExpirationSeconds) {
    auto operation = std::make_shared<AsyncOperation>();
    if (CheckDependencies() != DependencyStatus::Available) {
        operation->Complete(false, "service unavailable");
        return operation;
    }
    // The age counts from the start of the last fetch. With an expiration of 60, a call 10 seconds
    // later starts no worker; with 0 a new fetch always starts.
    if (lastFetchTime_ >= 0 && Seconds() - lastFetchTime_ < cacheExpirationSeconds) {
        operation->Complete(true);
        return operation;
    }
    // This must come before worker_ is assigned: assigning to a std::thread that is still joinable
    // ends the process.
    DropFetch();
    fetchCount_++;
    lastFetchTime_ = Seconds();
    if (!HasSource()) {
        engine::Log::Info("remote configuration: no source, using built-in values");
        operation->Complete(false, "no remote configuration source");
        return operation;
    }
    fetch_ = std::make_shared<Fetch>();
    // The worker captures copies and shared pointers but not the service itself, so it can run on
    // after the service is gone.
    worker_ = std::thread([fetch = fetch_, inbox = inbox_, source = settings_.source,
                           timeout = settings_.timeoutSeconds, operation] {
        RemoteConfigDocument document;
        std::string error;
        // Loading happens outside the lock, so the service can drop the fetch meanwhile.
        const bool ok = RemoteConfigSource::Load(source, timeout, document, error);
        bool wanted = false;
        {
            std::lock_guard lock(fetch->mutex);
            fetch->ended = true;
            fetch->failed = !ok;
            wanted = !fetch->dropped;
            if (wanted && ok) fetch->values = std::move(document.values);
            // Under the lock: once the service has dropped the fetch (it may be shutting down), the
            // worker writes nothing to the log.
            if (wanted && !ok) engine::Log::Warning("remote configuration fetch failed: " + error);
        }
        if (wanted && ok) inbox->Add(std::move(document.messages));
        // Values and messages are in place before the operation completes, so whoever waits for it
        // can activate at once. A dropped fetch completes its operation too.
        operation->Complete(ok, error);
    });
    return operation;
}

void RemoteConfigService::DropFetch() {
    bool ended = true;
    if (fetch_) {
        std::lock_guard lock(fetch_->mutex);
        fetch_->dropped = true;
        ended = fetch_->ended;
    }
    // A worker still waiting on the network is let go; it only touches what it shares.
    if (!worker_.joinable()) {
    } else if (ended) {
        // The worker has finished loading and has only the inbox and the operation left.
        worker_.join();
    } else {
        worker_.detach();
    }
    // A detached worker keeps its own reference to the Fetch.
    fetch_.reset();
}

bool RemoteConfigService::Activate() {
    if (!fetch_) return false;
    {
        std::lock_guard lock(fetch_->mutex);
        // Each fetch is activated at most once; a second call returns false and keeps the current
        // values.
        if (!fetch_->ended || fetch_->failed || fetch_->taken) return false;
        // The whole map is replaced, so a key missing from the new document falls back to its
        // default.
        activated_ = std::move(fetch_->values);
        fetch_->taken = true;
    }
    hasDocument_ = true;
    SaveActivated();
    return true;
}

std::string RemoteConfigService::GetString(const std::string& key) const {
    // With defaults a=1, b=2 and an activated a=5, "a" gives 5, "b" gives 2 and "c" an empty
    // string. An activated empty value still hides the default.
    if (auto it = activated_.find(key); it != activated_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

bool RemoteConfigService::NothingFetched() const {
    // A stored or activated document makes this false even when the latest fetch failed, and so
    // does a fetch still running.
    if (!HasSource() || hasDocument_ || !fetch_) return false;
    std::lock_guard lock(fetch_->mutex);
    return fetch_->ended && fetch_->failed;
}

void RemoteConfigService::WaitForFetch() {
    // The Fetch is kept after the join, so Activate can still take its values.
    if (worker_.joinable()) worker_.join();
}

void RemoteConfigService::LoadActivated() {
    activated_.clear();
    hasDocument_ = false;
    const std::string text = engine::Preferences::Current().GetString(ActivatedKey);
    if (text.empty()) return;
    try {
        // Thrown so that text nested too deep ends in the same handler as malformed JSON or values
        // that are not strings.
        if (!engine::JsonLimits::DepthWithin(text)) throw std::runtime_error("nested too deep");
        activated_ = nlohmann::json::parse(text).get<std::map<std::string, std::string>>();
        hasDocument_ = true;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("remote configuration: stored values unreadable, ignored: ") +
                             e.what());
        activated_.clear();
    }
}

void RemoteConfigService::SaveActivated() const {
    // An empty map is stored as "{}", which is not empty text, so LoadActivated still counts it as
    // a document.
    engine::Preferences::Current().SetString(ActivatedKey, nlohmann::json(activated_).dump());
}

}  // namespace platform
