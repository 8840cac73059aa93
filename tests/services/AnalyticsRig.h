#pragma once
// The analytics sinks opened on a fresh folder, with the lines they wrote read back, and a
// calendar clock the test sets.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DateTime.h"
#include "core/FirebaseServices.h"
#include "engine/WallClock.h"
#include "platform/Analytics.h"
#include "services/ZorvoAnalyticEvents.h"
#include "tests/support/TempDir.h"

namespace tilefall::test {

class AnalyticsRig {
  public:
    AnalyticsRig();

    // Sets the device's local time.
    void SetNow(const DateTime& local);
    std::vector<nlohmann::json> MainLines() const;
    std::vector<nlohmann::json> SecondLines() const;
    // Main-sink events named `name`.
    std::vector<nlohmann::json> MainEvents(const std::string& name) const;
    // User properties set to "true", by name, in order.
    std::vector<std::string> TrueProperties() const;

    TempDir dir;
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    FirebaseServices services;
    platform::Analytics analytics;
    ZorvoAnalyticEvents events;
};

}  // namespace tilefall::test
