#pragma once
// Sound made while it plays (a video's track): the audio output pulls interleaved signed 16-bit
// samples from it at its own rate and channel count. Read runs on the sound device's thread.
#include <cstdint>

namespace engine {

struct AudioStreamFormat {
    int rate = 44100;
    int channels = 2;
};

class AudioStream {
  public:
    virtual ~AudioStream() = default;
    // Fills `frames` frames (frames × channels samples); silence where nothing is ready.
    virtual void Read(std::int16_t* out, int frames) = 0;
};

}  // namespace engine
