#pragma once
// Decodes one video (a file, or an http(s) address) with FFmpeg's libraries on a worker thread:
// its pictures, scaled to fit a bound, into a few RGBA buffers that are reused, and its sound,
// resampled to the audio output's format, into a SoundRing the output reads. The worker runs a
// few pictures ahead and then waits for the frame thread to take them; the frame thread only
// takes finished pictures under a short lock and never waits for decoding. Only the file protocol
// (for a path) or http/https/tcp/tls (for an address) may be opened.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/AudioStream.h"
#include "platform/SoundRing.h"

namespace platform {

class VideoDecoder {
  public:
    struct Picture {
        int width = 0;
        int height = 0;
        int pitch = 0;
        double time = 0;  // seconds from the first picture
        std::vector<std::uint8_t> rgba;
    };
    struct Limits {
        int maxWidth = 1080;
        int maxHeight = 1920;
        double soundSeconds = 2.0;
    };

    // `source`: an absolute file path or an http(s) address (the caller checks which).
    VideoDecoder(std::string source, bool isAddress, engine::AudioStreamFormat sound, Limits limits);
    VideoDecoder(std::string source, bool isAddress, engine::AudioStreamFormat sound)
        : VideoDecoder(std::move(source), isAddress, sound, Limits{}) {}
    // Stops the worker (an open or a read in progress is interrupted) and waits for it.
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // The first picture is ready.
    bool prepared() const;
    // The video could not be opened or decoded before its first picture; error() says why.
    bool failed() const;
    std::string error() const;
    // Every picture decoded was taken (the end of the video).
    bool finished() const;
    // The latest picture due at `seconds` of playback that was not taken yet, or null. It stays
    // valid and unchanged until the next call.
    const Picture* Take(double seconds);
    // The video's sound (silence when it has none).
    std::shared_ptr<SoundRing> sound() const { return sound_; }

  private:
    static constexpr int kSlots = 4;
    enum class SlotState { Free, Writing, Ready, Shown };
    struct Slot {
        SlotState state = SlotState::Free;
        long serial = 0;
        Picture picture;
    };
    class Worker;

    // Worker side: a free slot to write into (waits; -1 once stopping) and its publication.
    int Claim();
    void Publish(int slot);
    void Fail(std::string why);
    void Finish();

    mutable std::mutex mutex_;
    std::condition_variable freed_;
    Slot slots_[kSlots];
    long serial_ = 0;
    bool prepared_ = false;
    bool failed_ = false;
    bool ended_ = false;
    std::string error_;
    std::atomic<bool> stop_{false};
    std::shared_ptr<SoundRing> sound_;
    std::thread thread_;
};

}  // namespace platform
