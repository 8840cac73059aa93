/*
 * Turns a start time and a duration into the seconds left by the calendar clock, and seconds into
 * clock text.
 */
#include "daily/TimerController.h"

#include <cmath>
#include <cstdio>

namespace tilefall {

CountDownClass TimerController::CountDown(const DateTime& startTime, double durationSeconds) {
    // Can go below zero: 100 seconds started 130 seconds ago give -30, which only TimerString cuts
    // to 00:00:00.
    const double remain = durationSeconds - DateTime::Now().SecondsSince(startTime);
    return CountDownClass(remain, std::string());
}

CountDownClass TimerController::CountDown_String(const DateTime& startTime, double durationSeconds) {
    CountDownClass c = CountDown(startTime, durationSeconds);
    c.showString = TimerString(c.timeRemain);
    return c;
}

std::string TimerController::TimerString(double seconds) {
    // Whole seconds left, so 23:59:59.4 still reads 23:59:59 and a second that just ended reads 0.
    const long long total = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    char text[32];
    // Hours don't wrap at 24: 90061 seconds read 25:01:01.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

}  // namespace tilefall
