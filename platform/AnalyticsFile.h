#pragma once
// Appends one JSON object per line to a file. Lines are flushed at once so that nothing is lost
// when the game is killed. Without a file (not opened, or the file cannot be written) events are
// dropped after a single warning. While switched off (the player's choice) every line is dropped
// quietly; a collector given to the file also receives every line.
#include <cstdio>
#include <filesystem>
#include <string>

namespace platform {

class AnalyticsCollector;

class AnalyticsFile {
  public:
    AnalyticsFile() = default;
    ~AnalyticsFile();
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    // Opens (creating folders as needed) the file in append mode; closes any earlier one.
    bool Open(const std::filesystem::path& file);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

    // Writes `jsonObject` (one serialised JSON object, no newline) as one line.
    void AppendLine(const std::string& jsonObject);
    std::size_t LinesWritten() const { return lines_; }

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    // Every line written from now on also goes to `collector` (may be null) as the sink `sink`.
    void ForwardTo(AnalyticsCollector* collector, std::string sink);

  private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::size_t lines_ = 0;
    bool warned_ = false;
    bool enabled_ = true;
    AnalyticsCollector* collector_ = nullptr;
    std::string sink_;
};

}  // namespace platform
