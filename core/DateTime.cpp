/*
 * Converts between calendar fields, text, system-clock moments and one count of ticks. FromParts
 * and TryParse build the count from days and seconds, and the field getters divide it back down,
 * so no calendar field is stored. The getters rely on a count of zero or more, because integer
 * division rounds toward zero. The device's UTC offset enters only through FromSystem.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/WallClock.h"

namespace tilefall {

namespace {

using namespace std::chrono;

constexpr std::int64_t kSecondsPerDay = 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = 719162;

std::int64_t DaysFromCivil(int y, int m, int d) {
    const sys_days days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}};
    return days.time_since_epoch().count() + kEpochDays;
}

// The division drops the time of day; taking off kEpochDays then gives the days since 1970 that
// sys_days counts.
year_month_day Civil(std::int64_t ticks) {
    const std::int64_t days = ticks / (DateTime::TicksPerSecond * kSecondsPerDay) - kEpochDays;
    return year_month_day{sys_days{std::chrono::days{days}}};
}

// For 12:34:56 this gives 45296: hour() takes 45296 / 3600 = 12, minute() 754 % 60 = 34 and
// second() 45296 % 60 = 56.
std::int64_t SecondOfDay(std::int64_t ticks) {
    return (ticks / DateTime::TicksPerSecond) % kSecondsPerDay;
}

// Takes exactly `digits` digits, so "7-" fails where two are wanted. `pos` moves only on success,
// but `out` may hold a partial number after a failure.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t digits, int& out) {
    if (pos + digits > text.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < digits; i++) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += digits;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    pos++;
    return true;
}

}  // namespace

// Ranges are not checked here: hour 24 simply carries into 00:00 of the next day. TryParse
// therefore tests its numbers before calling this.
DateTime DateTime::FromParts(int y, int mo, int d, int h, int mi, int s) {
    const std::int64_t seconds = DaysFromCivil(y, mo, d) * kSecondsPerDay + h * 3600 + mi * 60 + s;
    return DateTime(seconds * TicksPerSecond);
}

DateTime DateTime::Now() {
    return FromSystem(engine::WallClock::Current().Now());
}

// The offset is looked up for `when` itself, so a moment in summer time gets the summer offset.
// With an offset of 12600 s, 1970-01-01 00:00 UTC becomes 03:30.
DateTime DateTime::FromSystem(system_clock::time_point when) {
    const std::int64_t utcTicks = duration_cast<nanoseconds>(when.time_since_epoch()).count() / 100 +
                                  kEpochDays * kSecondsPerDay * TicksPerSecond;
    return DateTime(utcTicks + static_cast<std::int64_t>(UtcOffsetSeconds(when)) * TicksPerSecond);
}

int DateTime::UtcOffsetSeconds(system_clock::time_point when) {
    const std::time_t t = system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

system_clock::time_point DateTime::ToSystemFromUtc() const {
    const std::int64_t unixTicks = ticks_ - kEpochDays * kSecondsPerDay * TicksPerSecond;
    // The system clock counts nanoseconds, about 292 years either side of 1970: dates beyond
    // (the earliest date, a far future) stand at its ends.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 100;
    // Clamping has to come before the multiplication by 100, which could otherwise overflow: year
    // 1 lies about 6.2e17 ticks before 1970, while kLimit is about 9.2e16.
    const std::int64_t clamped = std::clamp(unixTicks, -kLimit, kLimit);
    return system_clock::time_point(duration_cast<system_clock::duration>(nanoseconds(clamped * 100)));
}

// `pos` is the cursor through the text; each optional part is entered only when its separator is
// seen, and leftover text is a failure. `out` is written only at the very end, so a failed parse
// leaves it untouched.
bool DateTime::TryParse(std::string_view text, DateTime& out) {
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadNumber(text, pos, 4, y) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, d))
        return false;
    std::int64_t fraction = 0;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        pos++;
        if (!ReadNumber(text, pos, 2, h) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, mi))
            return false;
        if (pos < text.size() && text[pos] == ':') {
            pos++;
            if (!ReadNumber(text, pos, 2, s)) return false;
            if (pos < text.size() && text[pos] == '.') {
                pos++;
                std::int64_t scale = TicksPerSecond;
                const std::size_t start = pos;
                // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 + 5 *
                // 100000 = 2500000 ticks. From the eighth digit on the scale is 0, so further
                // digits are accepted but add nothing.
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    scale /= 10;
                    fraction += (text[pos] - '0') * scale;
                    pos++;
                }
                if (pos == start) return false;
            }
        }
    }
    if (pos < text.size() && text[pos] == 'Z') pos++;
    if (pos != text.size()) return false;
    // Year 0000 is valid to chrono but would give negative ticks, hence the separate test. ok()
    // turns down days the month lacks, such as 2023-02-29.
    if (y < 1 ||
        !std::chrono::year_month_day{std::chrono::year{y} / std::chrono::month{static_cast<unsigned>(mo)} /
                                     std::chrono::day{static_cast<unsigned>(d)}}
             .ok())
        return false;
    if (h > 23 || mi > 59 || s > 59) return false;
    out = DateTime(FromParts(y, mo, d, h, mi, s).ticks() + fraction);
    return true;
}

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year(), month(), day(), hour(),
                  minute(), second());
    return buffer;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick instead of cutting off, so small floating-point errors don't lose
    // one. AddMinutes, AddHours and AddDays come through here too.
    return DateTime(ticks_ + static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)));
}

int DateTime::year() const {
    return static_cast<int>(Civil(ticks_).year());
}
int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).month()));
}
int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(ticks_).day()));
}
int DateTime::hour() const {
    return static_cast<int>(SecondOfDay(ticks_) / 3600);
}
int DateTime::minute() const {
    return static_cast<int>(SecondOfDay(ticks_) / 60 % 60);
}
int DateTime::second() const {
    return static_cast<int>(SecondOfDay(ticks_) % 60);
}

}  // namespace tilefall
