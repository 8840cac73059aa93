#pragma once
// The daily cap on rewarded adverts: "watchInfo" holds the adverts paid today with the day of
// month and the month of that count. The year is kept beside it ("watchInfo_year"), so that the
// same day and month a year later start a new count; a count stored without a year belongs to
// the year it is first read in.
#include "core/DateTime.h"

namespace tilefall {

class Ad_RemoteConfigData;

class AdDayCap {
  public:
    static constexpr const char* kKey = "watchInfo";
    static constexpr const char* kYearKey = "watchInfo_year";

    const Ad_RemoteConfigData* ad_data = nullptr;

    // Whether one more rewarded advert is allowed on `today`; a new day starts its count at 0.
    bool CheckAvailable(const DateTime& today) const;
    // One more rewarded advert was paid today.
    void SetAdWatchInfo() const;
    // The adverts paid on the stored day.
    int CountToday() const;
};

}  // namespace tilefall
