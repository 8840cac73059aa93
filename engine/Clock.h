#pragma once
// Source of real time for the engine, in seconds from an arbitrary origin.

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

}  // namespace engine
