/*
 * Runs the video module on a worker thread and hands its pictures to the thread that plays them.
 * The worker alternates Claim and Publish while the player calls Take; a slot goes from Free to
 * Writing, Ready, Shown and back, and a Ready slot that is passed over is freed directly. mutex_
 * guards the slot states, but pixels are written outside it, in a slot Take ignores. With no slot
 * free the worker waits on freed_, which Take and the destructor signal.
 */
#include "platform/VideoDecoder.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

#include "engine/DataFolders.h"
#include "engine/Log.h"

namespace platform {

VideoDecoder::VideoDecoder(std::string source, bool isAddress, engine::AudioStreamFormat sound, Limits limits)
    : sound_(std::make_shared<SoundRing>(sound, limits.soundSeconds)) {
    // Started in the constructor's body, when the members Run uses are initialised. The lambda
    // owns the source string for as long as the worker runs.
    thread_ = std::thread(
        [this, source = std::move(source), isAddress, limits] { Run(source, isAddress, limits); });
}

std::string VideoDecoder::ModulePath() {
    if (const char* path = std::getenv("TILEFALL_VIDEO_MODULE"); path && *path) return path;
    return (engine::DataFolders::ExecutableFolder() / kVideoModuleFile).string();
}

void VideoDecoder::Run(const std::string& source, bool isAddress, Limits limits) {
    const std::string path = ModulePath();
    // Kept loaded once loaded: FFmpeg's libraries are not made to be unloaded and loaded again.
    module_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    auto run = module_ ? reinterpret_cast<VideoRunFunction>(dlsym(module_, kVideoRunSymbol)) : nullptr;
    if (!run) {
        const char* why = dlerror();
        engine::Log::Error("Video: cannot load the video module " + path + " (" +
                           (why ? why : "no entry point") + "); videos are not played");
        return Fail("no video module");
    }
    engine::Log::Info("Video: loaded the video module " + path);
    run(*this, source.c_str(), isAddress, Bounds{limits.maxWidth, limits.maxHeight});
}

VideoDecoder::~VideoDecoder() {
    {
        // Set under the lock so that Claim cannot miss the wake-up between testing stop_ and
        // starting to wait.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    freed_.notify_all();
    if (thread_.joinable()) thread_.join();
    // Only after the join, because the worker runs code from the module and is the one that sets
    // module_.
    if (module_) dlclose(module_);
}

bool VideoDecoder::prepared() const {
    std::lock_guard lock(mutex_);
    return prepared_;
}

bool VideoDecoder::failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

std::string VideoDecoder::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

bool VideoDecoder::finished() const {
    std::lock_guard lock(mutex_);
    // A Shown slot does not count, so this can turn true while the last picture is still on
    // display.
    if (!ended_) return false;
    return std::none_of(std::begin(slots_), std::end(slots_), [](const Slot& s) {
        return s.state == SlotState::Ready || s.state == SlotState::Writing;
    });
}

const VideoDecoder::Picture* VideoDecoder::Take(double seconds) {
    std::lock_guard lock(mutex_);
    Slot* due = nullptr;
    for (Slot& s : slots_)
        if (s.state == SlotState::Ready && s.picture.time <= seconds && (!due || s.serial > due->serial))
            due = &s;
    // With nothing new due, the slots stay as they are and the picture handed out earlier remains
    // valid.
    if (!due) return nullptr;
    // With pictures at 0.00, 0.04 and 0.08 and `seconds` at 0.05, the second is taken, the first
    // is freed unseen and the third stays Ready.
    for (Slot& s : slots_)
        if (&s != due &&
            (s.state == SlotState::Shown || (s.state == SlotState::Ready && s.serial < due->serial)))
            s.state = SlotState::Free;
    due->state = SlotState::Shown;
    freed_.notify_all();
    return &due->picture;
}

std::uint8_t* VideoDecoder::Claim(int width, int height) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stop_) return nullptr;
        for (int i = 0; i < kSlots; ++i)
            if (slots_[i].state == SlotState::Free) {
                slots_[i].state = SlotState::Writing;
                claimed_ = i;
                Picture& picture = slots_[i].picture;
                picture.width = width;
                picture.height = height;
                picture.pitch = width * 4;
                // Reused: the same size every picture, so no allocation after the first few.
                picture.rgba.resize(static_cast<std::size_t>(picture.pitch) *
                                    static_cast<std::size_t>(height));
                return picture.rgba.data();
            }
        freed_.wait(lock);
    }
}

void VideoDecoder::Publish(double time) {
    std::lock_guard lock(mutex_);
    if (claimed_ < 0) return;
    slots_[claimed_].picture.time = time;
    slots_[claimed_].state = SlotState::Ready;
    // Serials follow the order of publishing, which is how Take tells the newest due picture.
    slots_[claimed_].serial = ++serial_;
    claimed_ = -1;
    prepared_ = true;
}

void VideoDecoder::Fail(const std::string& why) {
    std::lock_guard lock(mutex_);
    failed_ = true;
    ended_ = true;
    error_ = why;
}

void VideoDecoder::Finish() {
    std::lock_guard lock(mutex_);
    ended_ = true;
}

}  // namespace platform
