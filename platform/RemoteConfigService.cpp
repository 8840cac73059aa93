#include "platform/RemoteConfigService.h"

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "platform/MessagingClient.h"
#include "platform/RemoteConfigSource.h"

namespace platform {

namespace {
double Seconds() {
    using namespace std::chrono;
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
    if (const char* off = std::getenv("TILEFALL_REMOTE_UNAVAILABLE")) s.available = std::string(off) != "1";
    return s;
}

RemoteConfigService& RemoteConfigService::Instance() {
    static RemoteConfigService service;
    return service;
}

RemoteConfigService::RemoteConfigService() {
    LoadActivated();
}

RemoteConfigService::~RemoteConfigService() {
    WaitForFetch();
}

void RemoteConfigService::Configure(RemoteConfigSettings settings) {
    WaitForFetch();
    settings_ = std::move(settings);
    fixed_ = false;
    defaults_.clear();
    {
        std::lock_guard lock(mutex_);
        fetched_.clear();
        hasFetched_ = false;
    }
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
    if (lastFetchTime_ >= 0 && Seconds() - lastFetchTime_ < cacheExpirationSeconds) {
        operation->Complete(true);
        return operation;
    }
    WaitForFetch();
    fetchCount_++;
    lastFetchTime_ = Seconds();
    if (settings_.source.empty()) {
        engine::Log::Info("remote configuration: no source, using built-in values");
        operation->Complete(false, "no remote configuration source");
        return operation;
    }
    worker_ = std::thread([this, operation] { RunFetch(operation); });
    return operation;
}

void RemoteConfigService::RunFetch(std::shared_ptr<AsyncOperation> operation) {
    RemoteConfigDocument document;
    std::string error;
    if (!RemoteConfigSource::Load(settings_.source, settings_.timeoutSeconds, document, error)) {
        engine::Log::Warning("remote configuration fetch failed: " + error);
        operation->Complete(false, error);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        fetched_ = std::move(document.values);
        hasFetched_ = true;
    }
    MessagingClient::Instance().Enqueue(std::move(document.messages));
    operation->Complete(true);
}

bool RemoteConfigService::Activate() {
    {
        std::lock_guard lock(mutex_);
        if (!hasFetched_) return false;
        activated_ = std::move(fetched_);
        fetched_.clear();
        hasFetched_ = false;
    }
    SaveActivated();
    return true;
}

std::string RemoteConfigService::GetString(const std::string& key) const {
    if (auto it = activated_.find(key); it != activated_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

void RemoteConfigService::WaitForFetch() {
    if (worker_.joinable()) worker_.join();
}

void RemoteConfigService::LoadActivated() {
    activated_.clear();
    const std::string text = engine::Preferences::Current().GetString(ActivatedKey);
    if (text.empty()) return;
    try {
        if (!engine::JsonLimits::DepthWithin(text)) throw std::runtime_error("nested too deep");
        activated_ = nlohmann::json::parse(text).get<std::map<std::string, std::string>>();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("remote configuration: stored values unreadable, ignored: ") +
                             e.what());
        activated_.clear();
    }
}

void RemoteConfigService::SaveActivated() const {
    engine::Preferences::Current().SetString(ActivatedKey, nlohmann::json(activated_).dump());
}

}  // namespace platform
