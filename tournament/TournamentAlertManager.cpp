/*
 * Decides whether the alert may be offered, fills in its font and text each time the component is
 * enabled, and leads back to the main menu.
 */
#include "tournament/TournamentAlertManager.h"

#include "engine/Text.h"
#include "platform/Reachability.h"
#include "shell/ButtonManager.h"
#include "tournament/TournamentDataSourceBase.h"

namespace tilefall {

bool TournamentAlertManager::checkConnection() const {
    // Without a reachability object the game counts as online.
    return !reachability || reachability->Online();
}

bool TournamentAlertManager::canShow() {
    // The null test comes first because the later terms use the pointer.
    return tournamentDataSource && checkConnection() && tournamentDataSource->FirstTime() &&
           tournamentDataSource->canShown();
}

void TournamentAlertManager::OnEnable() {
    if (!tournamentDataSource || !descriptionText) return;
    descriptionText->SetFont(tournamentDataSource->TournamentItemsFont);
    descriptionText->SetText(tournamentDataSource->NewTournamentAlertDialogDescription());
}

void TournamentAlertManager::Hide() {
    if (buttonManager_script) buttonManager_script->SetNextMenu(MenuEnum::main);
}

}  // namespace tilefall
