#pragma once
// The game's two analytics sinks, opened together on the session's data folder, and the optional
// collector that also receives their events over HTTP. The game session owns one; the components
// that log events are given it. Switched off (the player's choice), no event reaches any sink.
#include <filesystem>
#include <string>

#include "platform/AnalyticsCollector.h"
#include "platform/MainAnalytics.h"
#include "platform/SecondAnalytics.h"

namespace platform {

class Analytics {
  public:
    static constexpr const char* kCollectorBufferFile = "analytics_outbox.jsonl";

    // Declared first: the sinks forward to it until they are gone.
    AnalyticsCollector collector;
    MainAnalytics main;
    SecondAnalytics second;

    // analytics_main.jsonl and analytics_second.jsonl in `folder`.
    void Open(const std::filesystem::path& folder);
    void Close();
    // The collector sink, buffered in `folder`; off (and false) without an accepted address.
    bool OpenCollector(const AnalyticsCollector::Settings& settings, const std::filesystem::path& folder);

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // A design event on the second sink and a named event on the main one, for one happening.
    void LogDesignEvent(const std::string& designId, const std::string& eventName);

  private:
    bool enabled_ = true;
};

}  // namespace platform
