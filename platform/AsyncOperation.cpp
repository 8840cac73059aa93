/*
 * Keeps the outcome of one operation under a mutex, so that other threads can poll it, block on it
 * or leave callbacks for it.
 */
#include "platform/AsyncOperation.h"

namespace platform {

bool AsyncOperation::IsFaulted() const {
    std::lock_guard lock(mutex_);
    return completed_ && !success_;
}

std::string AsyncOperation::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void AsyncOperation::ContinueWith(std::function<void()> continuation) {
    {
        std::lock_guard lock(mutex_);
        if (!completed_) {
            continuations_.push_back(std::move(continuation));
            return;
        }
    }
    // Runs after the lock is released; a continuation that asks for Error() would otherwise lock
    // the same mutex twice.
    continuation();
}

void AsyncOperation::Wait() const {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return completed_.load(); });
}

void AsyncOperation::Complete(bool success, std::string error) {
    std::vector<std::function<void()>> continuations;
    {
        std::lock_guard lock(mutex_);
        // The first completion wins: a later one changes nothing and runs no continuation.
        if (completed_) return;
        success_ = success;
        error_ = std::move(error);
        // Set under the mutex, so Wait cannot test the flag and then miss the notification.
        completed_.store(true, std::memory_order_release);
        continuations.swap(continuations_);
    }
    done_.notify_all();
    for (auto& c : continuations) c();
}

std::shared_ptr<AsyncOperation> AsyncOperation::Completed(bool success, std::string error) {
    auto op = std::make_shared<AsyncOperation>();
    op->Complete(success, std::move(error));
    return op;
}

}  // namespace platform
