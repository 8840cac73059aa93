#pragma once
// Dates kept as text in the preferences store. They are written in one form that reads back the
// same on every device and in every language: ISO 8601 with the UTC offset
// ("2026-12-25T09:30:00+03:30"). Reading takes that form first (converted to the device's local
// time), then a bare ISO date-time, then the forms older versions wrote in the device's culture
// ("12/25/2026 9:30:00 AM", "25.12.2026 09:30:00", "2026/12/25 09:30:00"...).
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace tilefall {

class StoredDate {
  public:
    static std::string Write(const DateTime& local);
    static std::optional<DateTime> Read(std::string_view text);
    // An ISO date-time only: with an offset ("Z", "+03:30") that instant in local time, without
    // one the local time as written (configuration dates).
    static std::optional<DateTime> ReadIso(std::string_view text);
    // Read, or `fallback` with a warning line naming the key when the text cannot be read.
    static DateTime ReadOr(std::string_view key, std::string_view text, const DateTime& fallback);
};

}  // namespace tilefall
