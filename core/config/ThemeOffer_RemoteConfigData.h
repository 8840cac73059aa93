/*
 * Gives typed read access to the theme offer group through the shared RemoteConfigData base and
 * its inherited constructors. Getters keep no copy of their own: each goes to data() when called.
 */
#pragma once
// The ThemeOffer configuration group.
#include "core/config/RemoteConfigData.h"
#include "core/config/ThemeOffer_Remote.h"

namespace tilefall {

class ThemeOffer_RemoteConfigData : public RemoteConfigData<ThemeOffer_Remote> {
  public:
    using RemoteConfigData::RemoteConfigData;

    // Plain reads of the current values.
    bool isThemeOfferActive() const { return data().isThemeOfferActive; }
    // The texts and the start date are returned by reference into the record, the flag and the day
    // count by value.
    const std::string& name() const { return data().name; }
    const std::string& id() const { return data().id; }
    const DateTime& startDate() const { return data().startDate; }
    int dayDuration() const { return data().dayDuration; }
    const std::string& titleKey() const { return data().titleKey; }
    const std::string& contentKey() const { return data().contentKey; }
};

}  // namespace tilefall
