/*
 * Queues nothing itself: DispatchPending, called by the owner, hands out a token and then the
 * messages waiting in the inbox. Delivered messages are recorded in the preferences, so one that
 * turns up again is skipped.
 */
#include "platform/MessagingClient.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/Preferences.h"

namespace platform {

namespace {

std::string NewToken() {
    std::random_device device;
    static const char* hex = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 32; i++) token += hex[device() & 15u];
    return token;
}

std::string MessageKey(const PushMessage& message) {
    if (!message.id.empty()) return "id:" + message.id;
    // Without an id, sender and data stand in, so two equal messages count as one; the prefixes
    // keep both kinds of key apart.
    return "data:" + nlohmann::json{{"from", message.from}, {"data", message.data}}.dump();
}

}  // namespace

int MessagingClient::SubscribeTokenReceived(TokenHandler handler) {
    tokenHandlers_.emplace_back(nextId_, std::move(handler));
    // Both handler lists draw from one counter, so an id names one subscription and Unsubscribe
    // can search both.
    return nextId_++;
}

int MessagingClient::SubscribeMessageReceived(MessageHandler handler) {
    messageHandlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

void MessagingClient::Unsubscribe(int id) {
    std::erase_if(tokenHandlers_, [id](const auto& h) { return h.first == id; });
    std::erase_if(messageHandlers_, [id](const auto& h) { return h.first == id; });
}

void MessagingClient::DispatchPending() {
    if (tokenRegistration_ && !tokenDelivered_ && !tokenHandlers_.empty()) {
        // Set before the calls, so a handler that calls DispatchPending does not cause a second
        // token.
        tokenDelivered_ = true;
        const std::string token = NewToken();
        const auto handlers = tokenHandlers_;
        for (const auto& [id, handler] : handlers) handler(token);
    }
    if (messageHandlers_.empty()) return;  // the messages wait for a subscriber
    const std::vector<PushMessage> pending = inbox_->TakeAll();
    for (const PushMessage& message : pending) {
        if (AlreadyDelivered(message)) continue;
        // Handlers may subscribe or unsubscribe while they run, so the loop walks a copy; such
        // changes count from the next message.
        const auto handlers = messageHandlers_;
        for (const auto& [id, handler] : handlers) handler(message);
    }
}

// Asking also records the message, before its handlers run, so ask once per message.
bool MessagingClient::AlreadyDelivered(const PushMessage& message) {
    auto& prefs = engine::Preferences::Current();
    std::vector<std::string> delivered = prefs.GetStringArray(DeliveredKey);
    const std::string key = MessageKey(message);
    if (std::find(delivered.begin(), delivered.end(), key) != delivered.end()) return true;
    delivered.push_back(key);
    prefs.SetStringArray(DeliveredKey, delivered);
    return false;
}

void MessagingClient::Reset() {
    tokenRegistration_ = false;
    tokenDelivered_ = false;
    tokenHandlers_.clear();
    messageHandlers_.clear();
    // Taking the messages and dropping them empties the inbox. `nextId_` is not reset, so old ids
    // cannot match new subscriptions.
    inbox_->TakeAll();
}

}  // namespace platform
