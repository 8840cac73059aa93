/*
 * Passes on the configured start and duration; without a configuration group, the earliest date
 * and zero minutes give a window that is already over.
 */
#include "tournament/StarTournamentDataSource.h"

#include "core/config/Tournament_RemoteConfigData.h"

namespace tilefall {

std::optional<DateTime> StarTournamentDataSource::startDateTimeSource() {
    if (!tournamentRemoteData) return DateTime::MinValue();
    return tournamentRemoteData->startDateTime();
}

std::optional<int> StarTournamentDataSource::durationInMinutesSource() {
    if (!tournamentRemoteData) return 0;
    return tournamentRemoteData->durationInMinutes();
}

}  // namespace tilefall
