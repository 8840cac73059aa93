#pragma once
// The main analytics service: named events with text parameters, user properties and the
// app-open event. Our own sink: every call becomes one JSON line in <data>/analytics_main.jsonl.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/AnalyticsFile.h"

namespace platform {

class MainAnalytics {
  public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Name of the predefined parameter that carries the start-up "term" text.
    static constexpr const char* kTermParameter = "term";

    bool Open(const std::filesystem::path& file) { return file_.Open(file); }
    void Close() { file_.Close(); }
    const AnalyticsFile& File() const { return file_; }
    AnalyticsFile& File() { return file_; }

    void LogEvent(const std::string& name, const Parameters& parameters = {});
    void LogAppOpen();
    void SetUserProperty(const std::string& key, const std::string& value);

  private:
    AnalyticsFile file_;
};

}  // namespace platform
