#pragma once
// Frame time as seen by components. Values are set by the Engine at the start of each frame
// (and of each fixed step, during which deltaTime() is fixedDeltaTime()).
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float timeScale = 1.f;
    std::int64_t frameCount = 0;
    double realtimeOrigin = 0.0;
};

class Time {
  public:
    // Game time in seconds (scaled), since the engine started.
    static double time() { return state_.time; }
    static float deltaTime() { return state_.deltaTime; }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static double unscaledTime() { return state_.unscaledTime; }
    static std::int64_t frameCount() { return state_.frameCount; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static double realtimeSinceStartup();
    static float timeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0.f ? 0.f : scale; }

    static constexpr float kFixedDeltaTime = 0.02f;

  private:
    friend class Engine;
    static inline TimeState state_{};
};

}  // namespace engine
