#pragma once
// What the video decoding module (tilefall-video.so, loaded only when a video is about to play)
// sees of the decoder it works for: the picture slots to fill, the sound to feed and whether to
// stop. Only virtual calls cross into the game, so the module needs no symbol of the executable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/AudioStream.h"

namespace platform {

class VideoFeed {
  public:
    struct Bounds {
        int maxWidth = 1080;
        int maxHeight = 1920;
    };

    // The decoder is being destroyed: give up as soon as possible.
    virtual bool Stopping() const = 0;
    // A first picture was published.
    virtual bool Prepared() const = 0;
    // A free picture to write into (waits for one; null once stopping). Its pixels are laid out
    // by Publish's arguments.
    virtual std::uint8_t* Claim(int width, int height) = 0;
    // The claimed picture is written: due at `time` seconds from the first.
    virtual void Publish(double time) = 0;
    virtual void Fail(const std::string& why) = 0;
    virtual void Finish() = 0;
    virtual engine::AudioStreamFormat SoundFormat() const = 0;
    virtual void WriteSound(const std::int16_t* samples, std::size_t count) = 0;

  protected:
    ~VideoFeed() = default;
};

// The module's one entry point: decodes `source` into `feed` until the end, a failure or a stop.
using VideoRunFunction = void (*)(VideoFeed& feed, const char* source, bool isAddress,
                                  VideoFeed::Bounds bounds);
inline constexpr const char* kVideoRunSymbol = "tilefall_video_run";
inline constexpr const char* kVideoModuleFile = "tilefall-video.so";

}  // namespace platform
