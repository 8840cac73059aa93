#pragma once
// A sound by name (the audio output finds the data); length in seconds when known (0: unknown).
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.f;
};

}  // namespace engine
