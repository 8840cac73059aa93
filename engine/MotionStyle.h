#pragma once
// How things move on screen. With reduced motion, flights, shakes, pulses and long spins become
// short fades or jumps; what happens and when (hooks, arrivals, results) stays the same, only the
// drawing changes. An animation reads the style when it starts and keeps it until it ends.
namespace engine {

class MotionStyle {
  public:
    // How long a fade that stands in for a movement lasts.
    static constexpr float kFadeSeconds = 0.2f;

    bool reduced() const { return reduced_; }
    void SetReduced(bool on) { reduced_ = on; }

  private:
    bool reduced_ = false;
};

}  // namespace engine
