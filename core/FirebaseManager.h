#pragma once
// Starts the online services once per process: registers every configuration group's built-in
// values, fetches the remote configuration, and activates and applies it twice (after at most
// 0.2 s, and when the fetch has ended or 10 s have passed). Hands push messages to the message
// menu. A second instance (its scene loaded again) destroys its own object. The services and the
// process-wide state it keeps are in `services`, owned by the game's world.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/FirebaseServices.h"
#include "core/config/RemoteConfigDataHolder.h"
#include "engine/Component.h"
#include "platform/PushMessage.h"
#include "platform/RemoteConfigService.h"

namespace tilefall {

class FirebaseManager : public engine::Component {
  public:
    // The registry of groups.
    RemoteConfigDataHolder* remoteConfigDataHolder = nullptr;
    // The services, the single live instance, `Initialized` and the push reward.
    FirebaseServices* services = nullptr;
    // Called once at initialisation to log the analytics service's app-open event.
    std::function<void()> logAppOpen;
    // Result of the last activation of fetched values.
    bool isFetched = false;
    // Data of the last push message received.
    std::map<std::string, std::string> recievedMessage;
    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;

    // Set (possibly on a worker thread) when the initial fetch has completed, successfully or not.
    bool firebaseInitialized() const { return firebaseInitialized_->load(); }
    // Activate-and-update passes run so far (two per launch once the start routine has ended).
    int passesRun() const { return passesRun_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Initialization();
    engine::Routine StartSequence();
    engine::Routine FixThenInitialize(std::shared_ptr<platform::AsyncOperation> fix);
    void InitRemoteConfig();
    void ActivateAndUpdate();
    void LogWorking() const;
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);
    platform::RemoteConfigService& Service() { return services->remoteConfig; }

    std::shared_ptr<std::atomic<bool>> firebaseInitialized_ = std::make_shared<std::atomic<bool>>(false);
    int passesRun_ = 0;
    int tokenSubscription_ = 0;
    int messageSubscription_ = 0;
};

}  // namespace tilefall
