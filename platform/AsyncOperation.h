#pragma once
// The completion of a service operation that may finish on a worker thread. The worker only
// marks it done (and runs continuations, which must themselves only set flags); the main thread
// polls IsCompleted().
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class AsyncOperation {
  public:
    bool IsCompleted() const { return completed_.load(std::memory_order_acquire); }
    bool IsFaulted() const;
    std::string Error() const;

    // Runs `continuation` on the completing thread, or at once when already complete.
    void ContinueWith(std::function<void()> continuation);
    // Blocks until complete (tools and tests; the game polls instead).
    void Wait() const;

    // Called once by the service.
    void Complete(bool success, std::string error = {});

    static std::shared_ptr<AsyncOperation> Completed(bool success, std::string error = {});

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    std::atomic<bool> completed_{false};
    bool success_ = false;
    std::string error_;
    std::vector<std::function<void()>> continuations_;
};

}  // namespace platform
