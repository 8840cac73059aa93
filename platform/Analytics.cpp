/*
 * Runs two event sinks as one and can hook a collector behind their files. Forwarding is set up
 * only once the collector has started, so a refused address leaves the sinks as they were.
 */
#include "platform/Analytics.h"

namespace platform {

void Analytics::Open(const std::filesystem::path& folder) {
    main.Open(folder / "analytics_main.jsonl");
    second.Open(folder / "analytics_second.jsonl");
}

void Analytics::Close() {
    main.Close();
    second.Close();
    collector.Stop();
}

bool Analytics::OpenCollector(const AnalyticsCollector::Settings& settings,
                              const std::filesystem::path& folder) {
    if (settings.url.empty()) return false;
    if (!collector.Start(settings, folder / kCollectorBufferFile)) return false;
    // SetEnabled() may have run before the collector started, so the choice is passed on here.
    collector.SetPaused(!enabled_);
    main.File().ForwardTo(&collector, "main");
    second.File().ForwardTo(&collector, "second");
    return true;
}

void Analytics::SetEnabled(bool enabled) {
    enabled_ = enabled;
    main.File().SetEnabled(enabled);
    second.File().SetEnabled(enabled);
    collector.SetPaused(!enabled);
}

void Analytics::LogDesignEvent(const std::string& designId, const std::string& eventName) {
    second.NewDesignEvent(designId);
    main.LogEvent(eventName);
}

}  // namespace platform
