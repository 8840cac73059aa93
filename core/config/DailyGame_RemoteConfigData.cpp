/*
 * Combines the configured daily values with saved preferences to decide whether the address should
 * open, and re-arms that decision when the configured reset version rises.
 */
#include "core/config/DailyGame_RemoteConfigData.h"

#include "engine/Preferences.h"

namespace tilefall {

namespace {
constexpr const char* kLastLevel = "dailyOpenURLLastLevel";
constexpr const char* kLastResetVersion = "dailyOpenURLLastResetVersion";
constexpr const char* kShow = "dailyOpenURLShow";
}  // namespace

bool DailyGame_RemoteConfigData::dailyOpenURLShow() const {
    auto& prefs = engine::Preferences::Current();
    // With 1 saved and 2 configured, this stores 2, clears the level count and sets the flag; the
    // next call compares 2 with 2 and skips the block.
    if (dailyOpenURLLastResetVersion() < data().dailyOpenURLResetVersion) {
        prefs.SetInt(kLastResetVersion, data().dailyOpenURLResetVersion);
        prefs.SetInt(kLastLevel, 0);
        prefs.SetBool(kShow, true);
    }
    // The flag defaults to true, so a fresh install is armed as soon as dailyOpenURLShowAfter is
    // positive.
    return prefs.GetBool(kShow, true) && data().dailyOpenURLShowAfter > 0;
}

int DailyGame_RemoteConfigData::dailyOpenURLLastLevel() {
    auto& prefs = engine::Preferences::Current();
    // The first read also saves the 0, so the key exists afterwards.
    if (!prefs.HasKey(kLastLevel)) prefs.SetInt(kLastLevel, 0);
    return prefs.GetInt(kLastLevel, 0);
}

void DailyGame_RemoteConfigData::SetDailyOpenURLLastLevel(int value) {
    engine::Preferences::Current().SetInt(kLastLevel, value);
}

int DailyGame_RemoteConfigData::dailyOpenURLLastResetVersion() {
    return engine::Preferences::Current().GetInt(kLastResetVersion, 0);
}

}  // namespace tilefall
