#pragma once
// The game's two analytics sinks, opened together on the session's data folder. The game session
// owns one; the components that log events are given it.
#include <filesystem>
#include <string>

#include "platform/MainAnalytics.h"
#include "platform/SecondAnalytics.h"

namespace platform {

class Analytics {
  public:
    MainAnalytics main;
    SecondAnalytics second;

    // analytics_main.jsonl and analytics_second.jsonl in `folder`.
    void Open(const std::filesystem::path& folder);
    void Close();

    // A design event on the second sink and a named event on the main one, for one happening.
    void LogDesignEvent(const std::string& designId, const std::string& eventName);
};

}  // namespace platform
