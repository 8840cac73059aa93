/*
 * Writes each event as one line of a log opened for appending and, when a collector is set, hands
 * it the same text.
 */
#include "platform/AnalyticsFile.h"

#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "platform/AnalyticsCollector.h"

namespace platform {

AnalyticsFile::~AnalyticsFile() {
    Close();
}

bool AnalyticsFile::Open(const std::filesystem::path& file) {
    Close();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    file_ = std::fopen(file.string().c_str(), "ab");
    path_ = file;
    warned_ = false;
    if (!file_) engine::Log::Warning("analytics: cannot open " + file.string() + "; events are dropped");
    return file_ != nullptr;
}

void AnalyticsFile::Close() {
    // The null check and the reset below let Open, Close and the destructor follow each other in
    // any order without closing a handle twice.
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void AnalyticsFile::ForwardTo(AnalyticsCollector* collector, std::string sink) {
    collector_ = collector;
    sink_ = std::move(sink);
}

void AnalyticsFile::AppendLine(const std::string& jsonObject) {
    if (!enabled_) return;
    // Comes before the file check, so the collector still receives events when no file is open.
    if (collector_) collector_->Add(sink_, jsonObject);
    if (!file_) {
        if (!warned_) engine::Log::Warning("analytics: no event file; events are dropped");
        warned_ = true;
        return;
    }
    std::fwrite(jsonObject.data(), 1, jsonObject.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
    lines_++;
}

}  // namespace platform
