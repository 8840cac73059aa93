/*
 * Runs one of two handler lists at each check; rebuildRect serves only as a switch for a layout
 * rebuild after the active handlers have run.
 */
#include "tournament/TournamentListeners.h"

#include "engine/LayoutSystem.h"
#include "tournament/TournamentDataSourceBase.h"

namespace tilefall {

void TournamentListeners::Check() {
    if (!tournamentDataSource) return;
    const bool on = tournamentDataSource->canShown() && !tournamentDataSource->FirstTime();
    for (const auto& handler : on ? OnTournamentPointActive : OnTournamentPointDisable)
        if (handler) handler();
    if (on && rebuildRect) engine::LayoutSystem::ForceRebuild();
}

}  // namespace tilefall
