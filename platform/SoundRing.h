#pragma once
// A fixed ring of interleaved 16-bit samples between a producer (a video's decoder) and the audio
// output that reads it on the sound device's thread. A full ring drops what does not fit; a read
// of more than it holds is padded with silence. Its storage is allocated once.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/AudioStream.h"

namespace platform {

class SoundRing final : public engine::AudioStream {
  public:
    SoundRing(engine::AudioStreamFormat format, double seconds);

    const engine::AudioStreamFormat& format() const { return format_; }
    // Adds `count` samples (count / channels frames); returns how many were kept.
    std::size_t Write(const std::int16_t* samples, std::size_t count);
    void Read(std::int16_t* out, int frames) override;
    std::size_t buffered() const;

  private:
    engine::AudioStreamFormat format_;
    mutable std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    std::size_t start_ = 0;
    std::size_t size_ = 0;
};

}  // namespace platform
