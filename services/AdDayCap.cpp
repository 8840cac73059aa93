/*
 * Keeps a count of paid adverts in the preferences as three integers: count, day, month.
 * CheckAvailable moves the record to the current day, and SetAdWatchInfo adds to whatever day is
 * stored, so the check has to come first.
 */
#include "services/AdDayCap.h"

#include <vector>

#include "core/config/Ad_RemoteConfigData.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace tilefall {

namespace {
std::vector<int> Stored() {
    std::vector<int> info = engine::Preferences::Current().GetIntArray(AdDayCap::kKey);
    if (info.size() != 3) {
        if (!info.empty())
            engine::Log::Warning("AdManager - watchInfo holds " + std::to_string(info.size()) +
                                 " entries, not 3: a new count starts");
        // Day 0 matches no real date, so the next CheckAvailable starts a new count.
        info.assign(3, 0);
    }
    return info;
}
}  // namespace

bool AdDayCap::CheckAvailable(const DateTime& today) const {
    engine::Preferences& prefs = engine::Preferences::Current();
    std::vector<int> info = Stored();
    const bool yearKnown = prefs.HasKey(kYearKey);
    const bool sameYear = !yearKnown || prefs.GetInt(kYearKey) == today.year();
    // With {3, 14, 6} stored and a cap of 5, 14 June still allows an advert; on 15 June the record
    // becomes {0, 15, 6}.
    if (today.day() == info[1] && today.month() == info[2] && sameYear) {
        if (!yearKnown) prefs.SetInt(kYearKey, today.year());
        return info[0] < (ad_data ? ad_data->adPerDay() : 0);
    }
    engine::Preferences::Batch batch(prefs);
    prefs.SetIntArray(kKey, {0, today.day(), today.month()});
    prefs.SetInt(kYearKey, today.year());
    return true;
}

void AdDayCap::SetAdWatchInfo() const {
    std::vector<int> info = Stored();
    ++info[0];
    engine::Preferences::Current().SetIntArray(kKey, info);
}

int AdDayCap::CountToday() const {
    return Stored()[0];
}

}  // namespace tilefall
