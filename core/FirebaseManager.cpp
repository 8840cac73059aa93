/*
 * Brings up remote configuration and push messaging through one live manager. Start claims the
 * shared Instance and checks the dependencies, repairing them first if needed; Initialization then
 * subscribes to messages and launches StartSequence. That routine registers defaults, begins the
 * fetch and runs two update passes, polling a flag the fetch sets. OnDestroy gives back the
 * subscriptions and the claim.
 */
#include "core/FirebaseManager.h"

#include <cstdio>

#include "engine/AppServices.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace tilefall {

namespace {

// Both limits count from the same start time, so the second pass comes at most about 10 s after
// the start, not 10 s after the first.
constexpr double kFirstPassSeconds = 0.2;
constexpr double kSecondPassSeconds = 10.0;

std::string Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

void LogUnresolved(platform::DependencyStatus status) {
    engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                       platform::ToString(status));
}

}  // namespace

void FirebaseManager::Start() {
    if (!services || !remoteConfigDataHolder) {
        engine::Log::Error("FirebaseManager on " + gameObject().name + ": services or groups not set");
        return;
    }
    if (services->Instance) {
        if (services->Instance.get() != this) engine::GameObject::Destroy(&gameObject());
        return;
    }
    // Claimed before the dependency check, so a second manager that starts while a repair is still
    // running already finds this one and steps aside.
    services->Instance = this;
    engine::DontDestroyOnLoad(&gameObject());

    dependencyStatus = Service().CheckDependencies();
    if (dependencyStatus == platform::DependencyStatus::Available) {
        Initialization();
        return;
    }
    StartRoutine(FixThenInitialize(Service().FixDependenciesAsync()));
}

// A failed repair here is only logged: Initialized stays false and the game goes on, unlike in
// StartSequence, which quits.
engine::Routine FirebaseManager::FixThenInitialize(std::shared_ptr<platform::AsyncOperation> fix) {
    if (!fix->IsCompleted()) co_await engine::WaitUntil([fix] { return fix->IsCompleted(); });
    dependencyStatus = Service().CheckDependencies();
    if (dependencyStatus == platform::DependencyStatus::Available) {
        Initialization();
    } else {
        LogUnresolved(dependencyStatus);
    }
}

void FirebaseManager::Initialization() {
    // Set before logAppOpen is called, since the analytics helper drops events until this is true.
    services->Initialized = true;
    StartRoutine(StartSequence());
    platform::MessagingClient& messaging = services->messaging;
    messaging.SetTokenRegistrationOnInitEnabled(true);
    // The callbacks capture `this`, so the ids are kept for OnDestroy to unsubscribe before the
    // object is gone.
    tokenSubscription_ =
        messaging.SubscribeTokenReceived([this](const std::string& t) { OnTokenReceived(t); });
    messageSubscription_ =
        messaging.SubscribeMessageReceived([this](const platform::PushMessage& m) { OnMessageReceived(m); });
    if (logAppOpen) logAppOpen();
}

engine::Routine FirebaseManager::StartSequence() {
    dependencyStatus = Service().CheckDependencies();
    if (dependencyStatus == platform::DependencyStatus::Available) {
        InitRemoteConfig();
    } else {
        auto fix = Service().FixDependenciesAsync();
        if (!fix->IsCompleted()) co_await engine::WaitUntil([fix] { return fix->IsCompleted(); });
        dependencyStatus = Service().CheckDependencies();
        if (dependencyStatus != platform::DependencyStatus::Available) {
            LogUnresolved(dependencyStatus);
            engine::AppServices::Current().Quit();
            co_return;
        }
        InitRemoteConfig();
    }

    const double startTime = engine::Time::time();
    // With a fetch that ends after 3 s, the first pass runs at about 0.2 s and the second at about
    // 3 s. If the flag is set before 0.2 s, neither loop waits any longer and the passes run back
    // to back.
    while (!firebaseInitialized() && engine::Time::time() - startTime < kFirstPassSeconds) {
        LogWorking();
        co_await engine::NextFrame();
    }
    ActivateAndUpdate();
    while (!firebaseInitialized() && engine::Time::time() - startTime < kSecondPassSeconds) {
        LogWorking();
        co_await engine::NextFrame();
    }
    ActivateAndUpdate();
}

void FirebaseManager::LogWorking() const {
    engine::Log::Info("remote while working " + Number(engine::Time::time()) + "  " +
                      Number(engine::Time::deltaTime()));
}

// The defaults are registered before the fetch starts. The fetch callback holds its own share of
// the flag, so it can still set it after this component is destroyed.
void FirebaseManager::InitRemoteConfig() {
    for (RemoteConfigData<>* group : remoteConfigDataHolder->list) {
        engine::Log::Warning(">>> firebase remote_key: " + group->remote_key);
        // Caught per group, so one group that throws does not keep the rest from registering their
        // defaults.
        try {
            Service().SetDefaults(group->defaultValues());
        } catch (const std::exception&) {
            engine::Log::Warning(">>> Firebase Item Exception");
        }
    }
    // The completion may run on the fetch worker: it only sets the flag the routine polls.
    Service().FetchAsync(0)->ContinueWith([flag = firebaseInitialized_] { flag->store(true); });
}

// The groups are updated whatever Activate returns; isFetched keeps only the latest result.
void FirebaseManager::ActivateAndUpdate() {
    isFetched = Service().Activate();
    for (RemoteConfigData<>* group : remoteConfigDataHolder->list) group->updateFromFirebase(Service());
    passesRun_++;
}

void FirebaseManager::Update() {
    // Only the live instance dispatches, and only after initialisation; a duplicate awaiting
    // destruction does nothing here.
    if (services && services->Initialized && services->Instance.get() == this)
        services->messaging.DispatchPending();
}

// A duplicate that stepped aside in Start has zero ids and is not the Instance, so its destruction
// leaves the live manager's subscriptions and claim alone.
void FirebaseManager::OnDestroy() {
    if (!services) return;
    if (tokenSubscription_) services->messaging.Unsubscribe(tokenSubscription_);
    if (messageSubscription_) services->messaging.Unsubscribe(messageSubscription_);
    if (services->Instance.get() == this) services->Instance.reset();
}

void FirebaseManager::OnTokenReceived(const std::string&) {
    // The registration token is not needed by the game: never stored, sent or logged.
}

void FirebaseManager::OnMessageReceived(const platform::PushMessage& message) {
    engine::Log::Info("Received a new message from: " + message.from);
    // An empty message replaces this copy too, but leaves a waiting push reward in place; a filled
    // one overwrites that reward.
    recievedMessage = message.data;
    const std::string count = std::to_string(recievedMessage.size());
    if (!recievedMessage.empty()) {
        engine::Log::Info(">>> push message is full. count: " + count);
        services->pushRewardHolder.pushReward = recievedMessage;
    } else {
        engine::Log::Info("push message is empty. count: " + count);
    }
}

}  // namespace tilefall
