#pragma once
// The second analytics service: design events ("part:part"), progression events and resource
// events. Our own sink: every call becomes one JSON line in <data>/analytics_second.jsonl.
#include <filesystem>
#include <string>

#include "platform/AnalyticsFile.h"

namespace platform {

class SecondAnalytics {
  public:
    enum class ProgressionStatus { Start, Complete, Fail };
    enum class ResourceFlow { Source, Sink };

    bool Open(const std::filesystem::path& file) { return file_.Open(file); }
    void Close() { file_.Close(); }
    const AnalyticsFile& File() const { return file_; }
    AnalyticsFile& File() { return file_; }

    // Starts the service for this build (once; later calls do nothing).
    void Initialize(const std::string& build);
    bool IsInitialized() const { return initialized_; }

    void NewDesignEvent(const std::string& eventId);
    // One to three progression levels; empty trailing levels are left out.
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02 = {}, const std::string& progression03 = {});
    void NewResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId);

  private:
    AnalyticsFile file_;
    bool initialized_ = false;
};

}  // namespace platform
