/*
 * Writes each analytics call as one JSON object on its own line, stamped with the time and a
 * "kind" that tells the events apart. Every method builds its object, passes it through Dump and
 * appends it to file_. Only Initialize looks at initialized_; the events are passed on whether or
 * not it has run.
 */
#include "platform/SecondAnalytics.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace platform {

namespace {
// Wall-clock seconds since 1970 with a fraction. The system clock can be set back, so times need
// not rise from line to line.
double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
// An indent of -1 keeps the object on one line. Invalid UTF-8 in a name is replaced, where the
// default handler would throw.
std::string Dump(const nlohmann::json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
const char* StatusName(SecondAnalytics::ProgressionStatus s) {
    switch (s) {
        case SecondAnalytics::ProgressionStatus::Start:
            return "Start";
        case SecondAnalytics::ProgressionStatus::Complete:
            return "Complete";
        case SecondAnalytics::ProgressionStatus::Fail:
            return "Fail";
    }
    return "Start";
}
}  // namespace

void SecondAnalytics::Initialize(const std::string& build) {
    if (initialized_) return;
    initialized_ = true;
    file_.AppendLine(Dump({{"time", NowSeconds()}, {"kind", "initialize"}, {"build", build}}));
}

void SecondAnalytics::NewDesignEvent(const std::string& eventId) {
    file_.AppendLine(Dump({{"time", NowSeconds()}, {"kind", "design"}, {"name", eventId}}));
}

void SecondAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                          const std::string& progression02,
                                          const std::string& progression03) {
    nlohmann::json levels = nlohmann::json::array({progression01});
    if (!progression02.empty()) levels.push_back(progression02);
    // The third level counts only when the second is present, so "a", "", "c" gives just ["a"].
    if (!progression02.empty() && !progression03.empty()) levels.push_back(progression03);
    file_.AppendLine(Dump({{"time", NowSeconds()},
                           {"kind", "progression"},
                           {"status", StatusName(status)},
                           {"levels", std::move(levels)}}));
}

void SecondAnalytics::NewResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                       const std::string& itemType, const std::string& itemId) {
    // The float amount is widened to double, so 0.1f is written as 0.10000000149011612.
    file_.AppendLine(Dump({{"time", NowSeconds()},
                           {"kind", "resource"},
                           {"flow", flow == ResourceFlow::Source ? "Source" : "Sink"},
                           {"currency", currency},
                           {"amount", amount},
                           {"itemType", itemType},
                           {"itemId", itemId}}));
}

}  // namespace platform
