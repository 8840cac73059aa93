/*
 * Gives the group's record one accessor per field. Each call goes through data(), so it sees the
 * record of the latest successful update.
 */
#pragma once
// The LocalNotification configuration group.
#include "core/config/LocalNotification_Remote.h"
#include "core/config/RemoteConfigData.h"

namespace tilefall {

class LocalNotification_RemoteConfigData : public RemoteConfigData<LocalNotification_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Plain reads of the current values.
    int startClock() const { return data().startClock; }
    int minuteRange() const { return data().minuteRange; }
    int startDiff_tillClock() const { return data().startDiff_tillClock; }
    // The reference points into the current record, which a successful update replaces and may
    // free; copy the text to keep it across updates.
    const std::string& wordHelpEmpty_title() const { return data().wordHelpEmpty_title; }
    const std::string& wordHelpEmpty_content() const { return data().wordHelpEmpty_content; }
    const std::vector<localNotifClass>& notifKeys() const { return data().notifKeys; }
    bool DailyGameNotif_Activation() const { return data().DailyGameNotif_Activation; }
};

}  // namespace tilefall
