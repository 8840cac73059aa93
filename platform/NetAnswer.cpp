/*
 * Collects a reply's body under a byte cap and an optional deadline; false from Receive or
 * Progress asks the transfer to stop.
 */
#include "platform/NetAnswer.h"

namespace platform {

NetAnswer::NetAnswer(std::size_t maxBytes, std::optional<Clock::time_point> deadline)
    : maxBytes_(maxBytes), deadline_(deadline) {}

bool NetAnswer::Due() {
    late_ = late_ || (deadline_ && Clock::now() > *deadline_);
    return late_;
}

bool NetAnswer::Receive(const char* data, std::size_t length) {
    // The body never exceeds the cap, so this subtraction cannot wrap, where adding the lengths
    // could.
    if (length > maxBytes_ - body_.size()) {
        tooLarge_ = true;
        return false;
    }
    body_.append(data, length);
    return !Due();
}

bool NetAnswer::Progress() {
    return !Due();
}

void NetAnswer::Finish(int status) {
    answered_ = true;
    status_ = status;
}

void NetAnswer::Fail(NetFailure failure, const char* text) {
    failure_ = failure;
    error_ = text ? text : "";
}

}  // namespace platform
