/*
 * Fills the invitation dialog and starts its countdown each time it is enabled; the start press
 * records that the player has joined.
 */
#include "tournament/TournamentStartDialogManager.h"

#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/LevelNumbers.h"
#include "platform/Reachability.h"
#include "tournament/TournamentDataSourceBase.h"
#include "tournament/TournamentTimeText.h"

namespace tilefall {

// The name is matched exactly as spelled here, so the translated term has to use the same
// spelling.
std::optional<std::string> TournamentStartDialogManager::GetParameterValue(std::string_view name) const {
    if (name == "Tournament_StartLevelNumver" && levelNumbers)
        return std::to_string(levelNumbers->levelNum_current);
    return std::nullopt;
}

bool TournamentStartDialogManager::checkConnection() const {
    return !reachability || reachability->Online();
}

void TournamentStartDialogManager::OnEnable() {
    TournamentDataSourceBase* ds = tournamentDataSource;
    if (!ds) return;
    if (startLevelBtnText) {
        startLevelBtnText->SetFont(ds->DialogTitleFont);
        const std::string raw = I2Helper::FromTerm(levelI2Text, true);
        // The level number is put in first, so Fix works on the finished label.
        startLevelBtnText->SetText(ds->Fix(TournamentDataSourceBase::Substitute(
            raw, [this](std::string_view n) { return GetParameterValue(n); })));
    }
    for (engine::Text* t : {TitleText, TimerText, DescriptionText})
        if (t) t->SetFont(ds->TournamentTitleFont);
    if (TitleText) TitleText->SetText(ds->TournamentTitle());
    if (DescriptionText) DescriptionText->SetText(ds->StartTournamentDialogDescription());
    // The countdown writes into TimerText by itself, so that text gets only its font above.
    StartRoutine(TournamentTimeText::Run(*ds, TimerText, reachability));
}

// Clearing FirstTime is what lets TournamentPointsManager show its counter when it is next
// enabled.
void TournamentStartDialogManager::OnStartLevelBtn() {
    if (tournamentDataSource) tournamentDataSource->FirstTime(false);
}

}  // namespace tilefall
