#pragma once
// Decodes one video (a file, or an http(s) address) with FFmpeg's libraries on a worker thread:
// its pictures, scaled to fit a bound, into a few RGBA buffers that are reused, and its sound,
// resampled to the audio output's format, into a SoundRing the output reads. The worker runs a
// few pictures ahead and then waits for the frame thread to take them; the frame thread only
// takes finished pictures under a short lock and never waits for decoding. Only the file protocol
// (for a path) or http/https/tcp/tls (for an address) may be opened. FFmpeg lives in a module of
// its own (tilefall-video.so beside the executable, or TILEFALL_VIDEO_MODULE), loaded by the first
// decoder: a game that plays no video never loads it. Without the module the decoder fails and
// error() says why.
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
#include "platform/VideoFeed.h"

namespace platform {

class VideoDecoder final : private VideoFeed {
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

    // Where the decoding module is looked for.
    static std::string ModulePath();
    // Loads the module and decodes on this (the worker) thread.
    void Run(const std::string& source, bool isAddress, Limits limits);

    // The worker's side (VideoFeed).
    bool Stopping() const override { return stop_; }
    bool Prepared() const override { return prepared(); }
    std::uint8_t* Claim(int width, int height) override;
    void Publish(double time) override;
    void Fail(const std::string& why) override;
    void Finish() override;
    engine::AudioStreamFormat SoundFormat() const override { return sound_->format(); }
    void WriteSound(const std::int16_t* samples, std::size_t count) override {
        sound_->Write(samples, count);
    }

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
    int claimed_ = -1;  // the slot the worker writes into
    void* module_ = nullptr;
    std::thread thread_;
};

}  // namespace platform
