#pragma once
// A local date and time without a time zone, in 100 ns ticks since 0001-01-01 00:00:00.
// Configuration dates are compared with the device's local clock as they stand.
#include <chrono>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tilefall {

class DateTime {
  public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // The device's local time, read from engine::WallClock::Current().
    static DateTime Now();
    // The local time at a moment of the system clock, and the device's offset from UTC then.
    static DateTime FromSystem(std::chrono::system_clock::time_point when);
    static int UtcOffsetSeconds(std::chrono::system_clock::time_point when);
    // Reads this value as a UTC time and gives that moment.
    std::chrono::system_clock::time_point ToSystemFromUtc() const;
    static constexpr DateTime MinValue() { return DateTime(); }

    // "YYYY-MM-DD", optionally followed by "T" or a blank and "HH:MM[:SS[.fraction]]", optionally
    // ending in "Z" (ignored: no time-zone conversion). False for anything else.
    static bool TryParse(std::string_view text, DateTime& out);
    // "YYYY-MM-DDTHH:MM:SS" (fractions of a second are dropped).
    std::string ToString() const;

    std::int64_t ticks() const { return ticks_; }
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    // (this - other) in seconds.
    double SecondsSince(const DateTime& other) const {
        return static_cast<double>(ticks_ - other.ticks_) / TicksPerSecond;
    }

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;

    auto operator<=>(const DateTime&) const = default;

  private:
    std::int64_t ticks_ = 0;
};

}  // namespace tilefall
