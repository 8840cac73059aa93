/*
 * Turns dates into text and back. Write appends the UTC offset to the local date-time. Read tries
 * ReadIso first, which parts off the offset with SplitOffset, and then ReadCulture, which works
 * out the order of day, month and year. A failure travels up as an empty optional until ReadOr
 * replaces it with the fallback.
 */
#include "core/StoredDate.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

namespace tilefall {

namespace {

// Splits "<date-time><offset>" where the offset is "Z", "+HH:MM", "-HH:MM", "+HHMM" or "+HH".
bool SplitOffset(std::string_view text, std::string_view& dateTime, int& offsetSeconds, bool& hasOffset) {
    hasOffset = false;
    offsetSeconds = 0;
    dateTime = text;
    // "2026-12-25" alone fills 10 characters, so a shorter text than 11 has no room for an offset.
    if (text.size() < 11) return true;
    if (text.back() == 'Z') {
        dateTime = text.substr(0, text.size() - 1);
        hasOffset = true;
        return true;
    }
    const std::size_t sign = text.find_last_of("+-");
    if (sign == std::string_view::npos || sign <= 10) return true;  // the date's own dashes
    std::string_view zone = text.substr(sign + 1);
    int hours = 0, minutes = 0;
    auto digits = [](std::string_view s) {
        for (char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    };
    if (zone.size() == 5 && zone[2] == ':' && digits(zone.substr(0, 2)) && digits(zone.substr(3))) {
        hours = std::atoi(std::string(zone.substr(0, 2)).c_str());
        minutes = std::atoi(std::string(zone.substr(3)).c_str());
    } else if (zone.size() == 4 && digits(zone)) {
        hours = std::atoi(std::string(zone.substr(0, 2)).c_str());
        minutes = std::atoi(std::string(zone.substr(2)).c_str());
    } else if (zone.size() == 2 && digits(zone)) {
        hours = std::atoi(std::string(zone).c_str());
    } else {
        return false;
    }
    if (hours > 14 || minutes > 59) return false;
    // "+03:30" gives 3 * 3600 + 30 * 60 = 12600 and "-03:30" gives -12600.
    offsetSeconds = (hours * 3600 + minutes * 60) * (text[sign] == '-' ? -1 : 1);
    dateTime = text.substr(0, sign);
    hasOffset = true;
    return true;
}

std::optional<DateTime> ReadIso(std::string_view text) {
    std::string_view dateTime;
    int offset = 0;
    bool hasOffset = false;
    if (!SplitOffset(text, dateTime, offset, hasOffset)) return std::nullopt;
    DateTime parsed;
    if (!DateTime::TryParse(dateTime, parsed)) return std::nullopt;
    if (!hasOffset) return parsed;
    // Taking the offset away gives UTC: 09:30 at +03:30 is 06:00.
    const DateTime utc = parsed.AddSeconds(-offset);
    return DateTime::FromSystem(utc.ToSystemFromUtc());
}

bool ValidParts(int y, int mo, int d, int h, int mi, int s) {
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 59)
        return false;
    // ok() refuses days the month lacks, such as 30 February.
    return std::chrono::year_month_day{std::chrono::year{y} / std::chrono::month{static_cast<unsigned>(mo)} /
                                       std::chrono::day{static_cast<unsigned>(d)}}
        .ok();
}

// The culture forms: a date of three numbers split by '/', '.' or '-', a blank, a time of two or
// three numbers, optionally "AM"/"PM".
std::optional<DateTime> ReadCulture(std::string_view view) {
    const std::string text(view);
    int a = 0, b = 0, c = 0, h = 0, mi = 0, s = 0, used = 0;
    char sep1 = 0, sep2 = 0;
    // sscanf does not count %n, so 7 means everything up to the minutes was read and `used` marks
    // where the rest begins.
    if (std::sscanf(text.c_str(), "%d%c%d%c%d %d:%d%n", &a, &sep1, &b, &sep2, &c, &h, &mi, &used) < 7)
        return std::nullopt;
    if (sep1 != sep2 || (sep1 != '/' && sep1 != '.' && sep1 != '-')) return std::nullopt;
    std::string_view rest = view.substr(static_cast<std::size_t>(used));
    // Seconds are optional and stay 0 when missing.
    if (!rest.empty() && rest[0] == ':') {
        int more = 0;
        if (std::sscanf(std::string(rest).c_str(), ":%d%n", &s, &more) < 1) return std::nullopt;
        rest = rest.substr(static_cast<std::size_t>(more));
    }
    while (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
    // 9 PM becomes 21 while 12 PM stays 12, and 12 AM becomes 0. An hour of 0 or above 12
    // contradicts the suffix and is refused.
    if (rest == "PM" || rest == "pm") {
        if (h < 1 || h > 12) return std::nullopt;
        if (h < 12) h += 12;
    } else if (rest == "AM" || rest == "am") {
        if (h < 1 || h > 12) return std::nullopt;
        if (h == 12) h = 0;
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    int y = 0, mo = 0, d = 0;
    // "12/25/2026" is read month first, but "25/12/2026" day first because 25 can be no month. An
    // ambiguous "05/06/2026" is 6 May, while "05.06.2026" is 5 June.
    if (a > 31) {  // year first
        y = a, mo = b, d = c;
    } else if (sep1 == '/' && a <= 12) {  // month first, as the invariant and US cultures write
        y = c, mo = a, d = b;
    } else {  // day first
        y = c, mo = b, d = a;
    }
    if (!ValidParts(y, mo, d, h, mi, s)) return std::nullopt;
    return DateTime::FromParts(y, mo, d, h, mi, s);
}

}  // namespace

std::optional<DateTime> StoredDate::ReadIso(std::string_view text) {
    // The qualified name selects the free function above; a plain ReadIso would find this member
    // and call itself without end.
    return tilefall::ReadIso(text);
}

std::string StoredDate::Write(const DateTime& local) {
    // The offset in force at that local time: read it at the moment the local time stands for.
    const int guess = DateTime::UtcOffsetSeconds(local.ToSystemFromUtc());
    // The guess took the local time for UTC, so near a clock change it may be the wrong offset.
    // Subtracting it gives a moment closer to the real one, whose offset is then used.
    const int offset = DateTime::UtcOffsetSeconds(local.AddSeconds(-guess).ToSystemFromUtc());
    const int magnitude = offset < 0 ? -offset : offset;
    char zone[16];
    // The sign is printed apart because dividing a negative offset would give negative parts;
    // 12600 becomes "+03:30".
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', magnitude / 3600,
                  magnitude / 60 % 60);
    return local.ToString() + zone;
}

std::optional<DateTime> StoredDate::Read(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    if (auto iso = ReadIso(text)) return iso;
    return ReadCulture(text);
}

DateTime StoredDate::ReadOr(std::string_view key, std::string_view text, const DateTime& fallback) {
    if (auto read = Read(text)) return *read;
    // The quoted text is cut to 64 characters, so an overlong value cannot flood the log.
    engine::Log::Warning(std::string(key) + ": unreadable date \"" + std::string(text.substr(0, 64)) +
                         "\"; using " + fallback.ToString());
    return fallback;
}

}  // namespace tilefall
