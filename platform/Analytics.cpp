#include "platform/Analytics.h"

namespace platform {

void Analytics::Open(const std::filesystem::path& folder) {
    main.Open(folder / "analytics_main.jsonl");
    second.Open(folder / "analytics_second.jsonl");
}

void Analytics::Close() {
    main.Close();
    second.Close();
}

void Analytics::LogDesignEvent(const std::string& designId, const std::string& eventName) {
    second.NewDesignEvent(designId);
    main.LogEvent(eventName);
}

}  // namespace platform
