#pragma once
// The device's calendar clock (the time of day and the date), apart from the engine's frame
// clock. The process-wide instance reads the system clock; tools and tests install a
// ManualWallClock so that days can pass on the simulated clock.
#include <chrono>
#include <memory>

namespace engine {

class WallClock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;
    virtual TimePoint Now() const = 0;

    static WallClock& Current();
    // nullptr puts the system clock back.
    static void Set(std::shared_ptr<WallClock> clock);
};

class SystemWallClock final : public WallClock {
  public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

// Stands still until told to move.
class ManualWallClock final : public WallClock {
  public:
    explicit ManualWallClock(TimePoint start = std::chrono::system_clock::now()) : now_(start) {}
    TimePoint Now() const override { return now_; }
    void Advance(double seconds) {
        now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(seconds));
    }
    void SetNow(TimePoint now) { now_ = now; }

  private:
    TimePoint now_;
};

}  // namespace engine
