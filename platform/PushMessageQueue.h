#pragma once
// Push messages waiting for the main thread: the fetch worker adds the messages of the document it
// read, the messaging client takes them when it dispatches. Held by shared pointer, so that a fetch
// that outlives its service still has a place to put them.
#include <mutex>
#include <utility>
#include <vector>

#include "platform/PushMessage.h"

namespace platform {

class PushMessageQueue {
  public:
    // Thread-safe.
    void Add(std::vector<PushMessage> messages) {
        std::lock_guard lock(mutex_);
        for (auto& m : messages) messages_.push_back(std::move(m));
    }
    // Thread-safe: every waiting message, oldest first.
    std::vector<PushMessage> TakeAll() {
        std::lock_guard lock(mutex_);
        return std::exchange(messages_, {});
    }

  private:
    std::mutex mutex_;
    std::vector<PushMessage> messages_;
};

}  // namespace platform
