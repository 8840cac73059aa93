#pragma once
// Countdowns against the calendar clock (DateTime::Now), and their "hh:mm:ss" text.
#include <string>

#include "core/DateTime.h"
#include "daily/CountDownClass.h"

namespace tilefall {

class TimerController {
  public:
    virtual ~TimerController() = default;

    // The time left of `durationSeconds` counted from `startTime`, without text.
    static CountDownClass CountDown(const DateTime& startTime, double durationSeconds);
    // The same with its text (TimerString).
    static CountDownClass CountDown_String(const DateTime& startTime, double durationSeconds);
    // Total hours, minutes and seconds, two digits at least each: a rest of three days and a
    // little less reads "79:59:59", never the hours of its last day alone. Nothing below zero.
    static std::string TimerString(double seconds);
};

}  // namespace tilefall
