/*
 * Stores the player's analytics switch and hands it to platform::Analytics, whose Enabled() gates
 * the counted events.
 */
#include "shell/AnalyticsChoice.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "platform/Analytics.h"

namespace tilefall {

// The key holds the opposite, "off", hence the negation here and in Set().
bool AnalyticsChoice::IsOn() {
    return !engine::Preferences::Current().GetBool(kOffKey, false);
}

void AnalyticsChoice::Set(bool on, platform::Analytics& analytics) {
    engine::Preferences::Current().SetBool(kOffKey, !on);
    analytics.SetEnabled(on);
    engine::Log::Info(on ? "Analytics switched on by the player" : "Analytics switched off by the player");
}

void AnalyticsChoice::Apply(platform::Analytics& analytics) {
    analytics.SetEnabled(IsOn());
}

}  // namespace tilefall
