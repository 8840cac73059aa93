#pragma once
// Our messaging client: a registration token and push messages, delivered on the main thread.
// Messages arrive with the remote-configuration document (its "messages" list) and are put in the
// client's inbox by the fetch worker; DispatchPending hands them to the subscribers. A message is
// delivered once per installation (remembered by id, or by its contents when it has none).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/PushMessageQueue.h"

namespace platform {

class MessagingClient {
  public:
    static constexpr const char* DeliveredKey = "Messaging_delivered";

    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    void SetTokenRegistrationOnInitEnabled(bool enabled) { tokenRegistration_ = enabled; }
    // Subscriptions return an id for Unsubscribe.
    int SubscribeTokenReceived(TokenHandler handler);
    int SubscribeMessageReceived(MessageHandler handler);
    void Unsubscribe(int id);

    // Where arriving messages wait for the next DispatchPending (thread-safe, shared with the
    // remote-configuration service's fetch worker).
    const std::shared_ptr<PushMessageQueue>& Inbox() const { return inbox_; }
    // Main thread: delivers the token once (when registration is enabled) and the queued messages.
    void DispatchPending();

    // Forgets subscribers, waiting messages and token (a new launch).
    void Reset();

  private:
    bool AlreadyDelivered(const PushMessage& message);

    bool tokenRegistration_ = false;
    bool tokenDelivered_ = false;
    int nextId_ = 1;
    std::vector<std::pair<int, TokenHandler>> tokenHandlers_;
    std::vector<std::pair<int, MessageHandler>> messageHandlers_;
    std::shared_ptr<PushMessageQueue> inbox_ = std::make_shared<PushMessageQueue>();
};

}  // namespace platform
