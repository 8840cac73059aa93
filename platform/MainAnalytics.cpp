/*
 * Turns each call into one JSON object with a time, a kind and a name, and appends it to the
 * analytics file as a line. LogAppOpen goes through LogEvent.
 */
#include "platform/MainAnalytics.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace platform {

namespace {
double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

void MainAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::json line{{"time", NowSeconds()}, {"kind", "event"}, {"name", name}};
    nlohmann::json params = nlohmann::json::object();
    // A repeated parameter name keeps its last value.
    for (const auto& [key, value] : parameters) params[key] = value;
    line["parameters"] = std::move(params);
    // Indent -1 keeps the object on one line. Invalid UTF-8 is replaced, where the default handler
    // would throw.
    file_.AppendLine(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void MainAnalytics::LogAppOpen() {
    LogEvent("app_open");
}

void MainAnalytics::SetUserProperty(const std::string& key, const std::string& value) {
    nlohmann::json line{{"time", NowSeconds()}, {"kind", "userProperty"}, {"name", key}, {"value", value}};
    file_.AppendLine(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
