#pragma once
// Our messaging client: a registration token and push messages, delivered on the main thread.
// Messages arrive with the remote-configuration document (its "messages" list) and are queued by
// the fetch worker; DispatchPending hands them to the subscribers. A message is delivered once per
// installation (remembered by id, or by its contents when it has none).
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/PushMessage.h"

namespace platform {

class MessagingClient {
  public:
    static constexpr const char* DeliveredKey = "Messaging_delivered";

    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    static MessagingClient& Instance();

    void SetTokenRegistrationOnInitEnabled(bool enabled) { tokenRegistration_ = enabled; }
    // Subscriptions return an id for Unsubscribe.
    int SubscribeTokenReceived(TokenHandler handler);
    int SubscribeMessageReceived(MessageHandler handler);
    void Unsubscribe(int id);

    // Thread-safe: queues messages for the next DispatchPending.
    void Enqueue(std::vector<PushMessage> messages);
    // Main thread: delivers the token once (when registration is enabled) and the queued messages.
    void DispatchPending();

    // Forgets subscribers, queue and token (tests).
    void Reset();

  private:
    bool AlreadyDelivered(const PushMessage& message);

    bool tokenRegistration_ = false;
    bool tokenDelivered_ = false;
    int nextId_ = 1;
    std::vector<std::pair<int, TokenHandler>> tokenHandlers_;
    std::vector<std::pair<int, MessageHandler>> messageHandlers_;
    std::mutex mutex_;
    std::vector<PushMessage> queue_;
};

}  // namespace platform
