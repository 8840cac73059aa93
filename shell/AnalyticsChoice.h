#pragma once
// The player's choice whether the game reports to analytics at all, kept in the preferences
// store. Off, no event reaches any analytics sink.
#include <string>

namespace platform {
class Analytics;
}

namespace tilefall {

class AnalyticsChoice {
  public:
    // 1 once the player has switched analytics off; missing or 0: on.
    static constexpr const char* kOffKey = "isAnalyticsOff";

    static bool IsOn();
    // Stores the choice and applies it to `analytics`.
    static void Set(bool on, platform::Analytics& analytics);
    // Applies the stored choice.
    static void Apply(platform::Analytics& analytics);
};

}  // namespace tilefall
