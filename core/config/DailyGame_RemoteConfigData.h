#pragma once
// The DailyGame configuration group.
#include "core/config/DailyGame_Remote.h"
#include "core/config/RemoteConfigData.h"

namespace tilefall {

class DailyGame_RemoteConfigData : public RemoteConfigData<DailyGame_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // The daily content version built into the game.
    int version_current = 0;
    bool isUpdateNeeded() const { return version_current < data().version; }

    // Whether the one-time opening of dailyRateURL is armed. A raised dailyOpenURLResetVersion
    // first re-arms it and restarts the count of completed daily levels.
    bool dailyOpenURLShow() const;
    // Daily levels completed since the last re-arming ("dailyOpenURLLastLevel").
    static int dailyOpenURLLastLevel();
    static void SetDailyOpenURLLastLevel(int value);
    static int dailyOpenURLLastResetVersion();

    // Plain reads of the current values.
    int hourCooldown() const { return data().hourCooldown; }
    int version() const { return data().version; }
    const std::string& updateUrl() const { return data().updateUrl; }
    int lockLevel() const { return data().lockLevel; }
    int showLevel() const { return data().showLevel; }
    int dailyWithOrWithoutPicSelection() const { return data().dailyWithOrWithoutPicSelection; }
    int dailyOpenURLResetVersion() const { return data().dailyOpenURLResetVersion; }
    int dailyOpenURLShowAfter() const { return data().dailyOpenURLShowAfter; }
    const std::string& dailyRateURL() const { return data().dailyRateURL; }
    int dailyUnlockWithCoin() const { return data().dailyUnlockWithCoin; }
    int helpWord_maxLevel() const { return data().helpWord_maxLevel; }
};

}  // namespace tilefall
