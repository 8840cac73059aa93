/*
 * Gives typed read access to the special packages group on top of the shared RemoteConfigData
 * base, whose constructors it inherits. Each getter asks data() again at every call, so no value
 * is cached here.
 */
#pragma once
// The SpecialPackage configuration group.
#include "core/config/RemoteConfigData.h"
#include "core/config/SpecialPckage_Remote.h"

namespace tilefall {

class SpecialPackage_RemoteConfigData : public RemoteConfigData<SpecialPckage_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Plain reads of the current values.
    bool activeEarlyPack_EachAppOpen() const { return data().activeEarlyPack_EachAppOpen; }
    bool activeSpecialPack_EachAppOpen() const { return data().activeSpecialPack_EachAppOpen; }
    int earlyPack_duration() const { return data().earlyPack_duration; }
    int appOpenCount_showEarlyPack() const { return data().appOpenCount_showEarlyPack; }
    // Hands out a reference into the group's record, not a copy of the list.
    const std::vector<SpecialPackageClass>& specialPacks_Key() const { return data().specialPacks_Key; }
};

}  // namespace tilefall
