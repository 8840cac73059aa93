/*
 * Keeps the process-wide screen capture in a slot filled on first use with the headless one, and
 * again when Set is given null.
 */
#include "engine/FrameCapture.h"

#include "engine/HeadlessFrameCapture.h"

namespace engine {

namespace {
std::shared_ptr<FrameCapture>& Slot() {
    static std::shared_ptr<FrameCapture> capture = std::make_shared<HeadlessFrameCapture>();
    return capture;
}
}  // namespace

FrameCapture& FrameCapture::Current() {
    return *Slot();
}

void FrameCapture::Set(std::shared_ptr<FrameCapture> capture) {
    Slot() = capture ? std::move(capture) : std::make_shared<HeadlessFrameCapture>();
}

}  // namespace engine
