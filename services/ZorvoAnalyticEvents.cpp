/*
 * Builds analytics terms from stored counters and sends events with them. LogEvent() is the main
 * path: it checks that the services are ready, advances the daily counter, then appends the count
 * and player id terms to the caller's text. The static methods share the preferences store, where
 * the first-open date determines the retention day, and that day determines when the daily count
 * restarts.
 */
#include "services/ZorvoAnalyticEvents.h"

#include <charconv>
#include <cmath>

#include "core/FirebaseServices.h"
#include "core/GenericTools.h"
#include "core/StoredDate.h"
#include "engine/Preferences.h"
#include "platform/Analytics.h"
#include "services/Segment.h"

namespace tilefall {

namespace {

constexpr std::array<char, 62> MakeAlphaNumeric() {
    std::array<char, 62> a{};
    std::size_t i = 0;
    for (char c = '0'; c <= '9'; ++c) a[i++] = c;
    for (char c = 'a'; c <= 'z'; ++c) a[i++] = c;
    for (char c = 'A'; c <= 'Z'; ++c) a[i++] = c;
    return a;
}

constexpr std::array<char, 52> MakeAlphabets() {
    std::array<char, 52> a{};
    std::size_t i = 0;
    for (char c = 'a'; c <= 'z'; ++c) a[i++] = c;
    for (char c = 'A'; c <= 'Z'; ++c) a[i++] = c;
    return a;
}

// The names are indexed by enum value, so their order must follow ZorvoTermEnum. A value outside
// the table, negative ones included after the cast, gives null.
const char* TermName(ZorvoTermEnum term) {
    static constexpr std::array<const char*, 11> kNames = {"GR", "PH", "RD", "AO", "CPC", "TPC",
                                                           "SC", "HV", "PC", "ID", "FC"};
    const auto index = static_cast<std::size_t>(term);
    return index < kNames.size() ? kNames[index] : nullptr;
}

engine::Preferences& Store() {
    return engine::Preferences::Current();
}

std::string SegmentKey(Segment::SegmentEnum segment) {
    return std::string(Segment::SegmentName(segment)) + Segment::_segment;
}

}  // namespace

const std::array<char, 62> ZorvoAnalyticEvents::alphaNumeric = MakeAlphaNumeric();
const std::array<char, 52> ZorvoAnalyticEvents::alphabets = MakeAlphabets();

// False as well while either pointer is unset, so callers may use analytics without checking it
// again.
bool ZorvoAnalyticEvents::ServicesReady() const {
    return analytics && analytics->Enabled() && services && services->Initialized;
}

void ZorvoAnalyticEvents::LogEvent(const std::string& GA_String, const std::string& Firebase_String,
                                   const std::string& extraInfo) {
    if (!ServicesReady()) return;
    // Must come before the term is built, so that FC includes this event: the first one on day 0
    // carries "_FC.aa1", the second "_FC.aa2".
    AdvanceDailyCounter();
    const std::string term =
        extraInfo + ZorvoTermString(ZorvoTermEnum::FC) + ZorvoTermString(ZorvoTermEnum::ID);
    analytics->main.LogEvent(Firebase_String, {{platform::MainAnalytics::kTermParameter, term}});
    // This sink gets the event name alone, without the term text.
    analytics->second.NewDesignEvent(GA_String);
}

// moreInfo is used by CPC only; the other terms read the store, the clock or a member. With an
// hour of 14, PH gives "_PH.14". ID may create and store the player id as a side effect.
std::string ZorvoAnalyticEvents::ZorvoTermString(ZorvoTermEnum termType, const std::string& moreInfo) {
    const char* name = TermName(termType);
    std::string value;
    switch (termType) {
        case ZorvoTermEnum::GR:
            value = gameplayResult_string;
            break;
        case ZorvoTermEnum::PH:
            value = std::to_string(DateTime::Now().hour());
            break;
        case ZorvoTermEnum::RD:
            value = std::to_string(RetuntionDay());
            break;
        case ZorvoTermEnum::AO:
            value = std::to_string(Store().GetInt(kAppOpenCountKey, 0));
            break;
        case ZorvoTermEnum::CPC:
            value = moreInfo;
            break;
        case ZorvoTermEnum::TPC:
            value = RealText(Store().GetFloat(SegmentKey(Segment::SegmentEnum::money), 0.f));
            break;
        case ZorvoTermEnum::SC:
            value = std::to_string(Store().GetInt(SegmentKey(Segment::SegmentEnum::shopping), 0));
            break;
        case ZorvoTermEnum::HV:
            value = "2";
            break;
        case ZorvoTermEnum::PC:
            value = std::to_string(Store().GetInt(kPlayCountKey, 0));
            break;
        case ZorvoTermEnum::ID:
            value = PlayerID();
            break;
        case ZorvoTermEnum::FC:
            value = DailyCountText();
            break;
        // A value without a name is written as its number, so 11 would give "_11.Null".
        default:
            value = "Null";
            break;
    }
    std::string term = "_";
    term.append(name ? std::string(name) : std::to_string(static_cast<int>(termType)));
    term.append(".").append(value);
    return term;
}

void ZorvoAnalyticEvents::Firebase_UserProperty(const std::string& keyString,
                                                const std::string& valueString) {
    if (!ServicesReady()) return;
    analytics->main.SetUserProperty(keyString, valueString);
}

// The fallback is not stored. Until a date is, it moves along with the clock and RetuntionDay()
// stays at 500.
DateTime ZorvoAnalyticEvents::FirstOpenDate() {
    const DateTime fallback = DateTime::Now().AddDays(-kMissingFirstOpenDays);
    if (!Store().HasKey(kFirstOpenKey)) return fallback;
    return StoredDate::ReadOr(kFirstOpenKey, Store().GetString(kFirstOpenKey), fallback);
}

void ZorvoAnalyticEvents::StoreFirstOpenDate(const DateTime& when) {
    Store().SetString(kFirstOpenKey, StoredDate::Write(when));
}

// Counts calendar days rather than full 24 hours since the opening: first opened at 23:00 and
// asked at 01:00 the next night, 25 hours since midnight give day 1. A clock set back before the
// first-open day can make the result negative.
int ZorvoAnalyticEvents::RetuntionDay() {
    const DateTime first = FirstOpenDate();
    const DateTime midnight = DateTime::FromParts(first.year(), first.month(), first.day());
    return static_cast<int>(std::trunc(DateTime::Now().SecondsSince(midnight) / 86400.0));
}

std::string ZorvoAnalyticEvents::PlayerID() {
    std::string id = Store().GetString(kPlayerIdKey, zorvoPlayerId_empty);
    // The "empty" marker stands for both a missing id and one stored under that word. The new id
    // is saved at once, so later terms carry the same one.
    if (id == zorvoPlayerId_empty) {
        id.clear();
        for (int i = 0; i < 5; ++i) id += alphaNumeric[GenericTools::UniformBelow(alphaNumeric.size())];
        Store().SetString(kPlayerIdKey, id);
    }
    return id;
}

// Rounds down, not to the nearest: 1.239 gives 1.23 and -1.231 gives -1.24.
double ZorvoAnalyticEvents::RoundFloat(double target) {
    return std::floor(target * 100) / 100;
}

std::string ZorvoAnalyticEvents::DailyCountText() {
    return DailyCountText(Store().GetInt(kCountKey, 0), Store().GetInt(kRetentionDayKey, 0));
}

// The day is written as two base-52 digits, lowercase before uppercase. Day 30 with count 4 gives
// 0 and 30, so "aE4"; day 500 gives 9 and 32, so "jG". The last day that fits is 2703, "ZZ".
std::string ZorvoAnalyticEvents::DailyCountText(int count, int day) {
    constexpr int kLetters = static_cast<int>(std::tuple_size_v<decltype(alphabets)>);
    if (count < 0 || day < 0 || day >= kLetters * kLetters) return "null";
    return std::string{alphabets[static_cast<std::size_t>(day / kLetters)],
                       alphabets[static_cast<std::size_t>(day % kLetters)]} +
           std::to_string(count);
}

// Any change of day restarts the count, also one caused by the clock going back. The reset comes
// before the increment, so the first event of a day has count 1. Missing keys read as 0, which
// suits the first day.
void ZorvoAnalyticEvents::AdvanceDailyCounter() {
    const int day = RetuntionDay();
    if (day != Store().GetInt(kRetentionDayKey, 0)) {
        Store().SetInt(kRetentionDayKey, day);
        Store().SetInt(kCountKey, 0);
    }
    Store().SetInt(kCountKey, Store().GetInt(kCountKey, 0) + 1);
}

std::string ZorvoAnalyticEvents::RealText(float value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    // A number whose fixed text needs more than 32 characters, such as 1e35, gives "0".
    if (ec != std::errc()) return "0";
    return std::string(buffer.data(), end);
}

}  // namespace tilefall
