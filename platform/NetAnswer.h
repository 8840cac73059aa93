#pragma once
// A request's outcome as the module reports it: the status, or why there is none, and the body up
// to a cap. With a deadline, an answer still coming in after it is given up (it reads as late).
#include <chrono>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "platform/NetEntries.h"

namespace platform {

class NetAnswer final : public NetReply {
  public:
    using Clock = std::chrono::steady_clock;

    explicit NetAnswer(std::size_t maxBytes = std::numeric_limits<std::size_t>::max(),
                       std::optional<Clock::time_point> deadline = std::nullopt);

    bool Receive(const char* data, std::size_t length) override;
    bool Progress() override;
    void Finish(int status) override;
    void Fail(NetFailure failure, const char* text) override;

    // A status came back (it may still be too large or late).
    bool answered() const { return answered_; }
    int status() const { return status_; }
    const std::string& body() const { return body_; }
    // More than the cap came in; the transfer stopped there.
    bool tooLarge() const { return tooLarge_; }
    bool late() const { return late_; }
    NetFailure failure() const { return failure_; }
    // The module's words for the failure (empty when answered).
    const std::string& error() const { return error_; }

  private:
    bool Due();

    std::size_t maxBytes_;
    std::optional<Clock::time_point> deadline_;
    bool answered_ = false;
    int status_ = 0;
    std::string body_;
    bool tooLarge_ = false;
    bool late_ = false;
    NetFailure failure_ = NetFailure::Other;
    std::string error_;
};

}  // namespace platform
