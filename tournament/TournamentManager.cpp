/*
 * Sets up the page on each enable and leaves the list's one-time layout to Start. OnDisable stops
 * all routines, so the countdown started by the next OnEnable doesn't run beside an old one.
 * Without a data source OnEnable does nothing.
 */
#include "tournament/TournamentManager.h"

#include "engine/Text.h"
#include "platform/Reachability.h"
#include "tournament/TournamentDataSourceBase.h"
#include "tournament/TournamentList.h"
#include "tournament/TournamentTimeText.h"

namespace tilefall {

bool TournamentManager::checkConnection() const {
    // With no reachability object the connection counts as present.
    return !reachability || reachability->Online();
}

void TournamentManager::OnEnable() {
    TournamentDataSourceBase* ds = tournamentDataSource;
    if (!ds) return;
    if (TitleText) {
        TitleText->SetText(ds->TournamentTitle());
        TitleText->SetFont(ds->TournamentTitleFont);
    }
    if (TimerText) TimerText->SetFont(ds->TournamentTitleFont);
    StartRoutine(TournamentTimeText::Run(*ds, TimerText, reachability));
    ds->FirstTime(false);  // opening the page joins the tournament
}

void TournamentManager::Start() {
    RuntimeUpdateLayout();
}

void TournamentManager::OnDisable() {
    StopAllRoutines();
}

void TournamentManager::RuntimeUpdateLayout() {
    if (tournamentList) tournamentList->RuntimeUpdateLayout();
}

}  // namespace tilefall
