#pragma once
// What the online services' start-up keeps for the whole process: the remote-configuration
// service and the messaging client, the manager that runs the start-up (one at most is live),
// whether the services have been initialised, and the push reward waiting for the message menu.
// The game's world owns one; FirebaseManager reaches it through its `services` field.
#include "core/PushRewardHolder.h"
#include "engine/Ref.h"
#include "platform/MessagingClient.h"
#include "platform/RemoteConfigService.h"

namespace tilefall {

class FirebaseManager;

struct FirebaseServices {
    platform::MessagingClient messaging;
    platform::RemoteConfigService remoteConfig{messaging};
    PushRewardHolder pushRewardHolder;
    // The single live manager: empty until one starts, and again once it is destroyed.
    engine::Ref<FirebaseManager> Instance;
    // True once the services have been initialised; the analytics helper drops its events until then.
    bool Initialized = false;

    // A launch starts afresh: the service takes `settings` and reads back the values activated in
    // earlier launches from the current preferences; the messaging client, the push reward and
    // `Initialized` forget any earlier launch of this process.
    void BeginLaunch(platform::RemoteConfigSettings settings) {
        remoteConfig.Configure(std::move(settings));
        messaging.Reset();
        pushRewardHolder.pushReward.reset();
        Initialized = false;
    }
};

}  // namespace tilefall
