/*
 * Opens the analytics sinks on a temporary folder under a clock set by hand, and answers questions
 * about them by reading their files again on each call. A test sets the time, triggers events and
 * then filters the parsed lines, so what it sees is what was really written.
 */
#include "tests/services/AnalyticsRig.h"

#include <fstream>

namespace tilefall::test {

namespace {
// A missing file gives an empty list; a line that is not valid JSON throws and fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}
}  // namespace

AnalyticsRig::AnalyticsRig() {
    engine::WallClock::Set(clock);
    analytics.Open(dir.path());
    services.Initialized = true;
    events.analytics = &analytics;
    events.services = &services;
}

void AnalyticsRig::SetNow(const DateTime& local) {
    // The clock runs in UTC, so the zone's offset is taken off the local time: at an offset of
    // 3600, a local 12:00 sets the clock to 11:00.
    const int offset = DateTime::UtcOffsetSeconds(local.ToSystemFromUtc());
    clock->SetNow(local.AddSeconds(-offset).ToSystemFromUtc());
}

std::vector<nlohmann::json> AnalyticsRig::MainLines() const {
    return ReadLines(dir.path() / "analytics_main.jsonl");
}

std::vector<nlohmann::json> AnalyticsRig::SecondLines() const {
    return ReadLines(dir.path() / "analytics_second.jsonl");
}

std::vector<nlohmann::json> AnalyticsRig::MainEvents(const std::string& name) const {
    std::vector<nlohmann::json> found;
    // The lines are const, where operator[] needs the key to exist, so "name" is read only once
    // "kind" has matched.
    for (const auto& line : MainLines())
        if (line["kind"] == "event" && line["name"] == name) found.push_back(line);
    return found;
}

// Compares with the string "true", so a JSON boolean would not match. A property set twice is
// listed twice.
std::vector<std::string> AnalyticsRig::TrueProperties() const {
    std::vector<std::string> names;
    for (const auto& line : MainLines())
        if (line["kind"] == "userProperty" && line["value"] == "true") names.push_back(line["name"]);
    return names;
}

}  // namespace tilefall::test
