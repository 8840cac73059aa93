/*
 * Formats a remaining time and runs the countdown that displays it.
 */
#include "tournament/TournamentTimeText.h"

#include <cmath>
#include <cstdio>

#include "core/DateTime.h"
#include "engine/Text.h"
#include "platform/Reachability.h"
#include "tournament/TournamentDataSourceBase.h"

namespace tilefall {

// Fractions are dropped: 3725.9 gives "01:02:05".
std::string TournamentTimeText::Format(double seconds) {
    const auto total = static_cast<long long>(std::trunc(seconds));
    const long long hours = total / 3600;
    const long long minutes = total / 60 % 60;
    const long long secs = total % 60;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, secs);
    return text;
}

// source is held by reference across the waits, so it must outlive the routine.
engine::Routine TournamentTimeText::Run(TournamentDataSourceBase& source, engine::Text* timer,
                                        platform::Reachability* reachability) {
    int ticks = 0;
    const int duration = source.durationInMinutes();
    const DateTime start = source.startDateTime();
    while (true) {
        const bool check = ticks >= 6;
        ++ticks;
        if (check) {
            ticks = 0;
            if (reachability && !reachability->Online()) break;
        }
        // Worked out from the clock on each pass, so late wake-ups do not add up to drift.
        const double remaining = duration * 60.0 - DateTime::Now().SecondsSince(start);
        if (timer) timer->SetText(Format(remaining));
        if (remaining <= 0) break;
        co_await engine::Wait(1.0);
    }
    // A stop for being offline before the end leaves the last written time in place.
    if (source.Ended() && timer) timer->SetText(source.TournamentButtonSubTitleFinished());
}

}  // namespace tilefall
