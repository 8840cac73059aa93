/*
 * Decides whether a finished tournament owes the player a prize, fills the dialog's texts and
 * handles the collect press. CanShow is the test made before showing, OnEnable prepares the texts,
 * and OnCollectBtn settles the prize through the data source's paid flag. Each of the three
 * refreshes the players first, because the rank they read decides the outcome.
 */
#include "tournament/TournamentRewardDialogManager.h"

#include "economy/CoinInfo.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "platform/Reachability.h"
#include "shell/ButtonManager.h"
#include "tournament/TournamentDataSourceBase.h"

namespace tilefall {

bool TournamentRewardDialogManager::checkConnection() const {
    return !reachability || reachability->Online();
}

// The last prize rank is included: with MaxAwardRank 3, rank 3 passes and rank 4 does not.
bool TournamentRewardDialogManager::CanShow() {
    TournamentDataSourceBase* ds = tournamentDataSource;
    if (!ds) return false;
    ds->updatePlayers();
    return checkConnection() && !ds->ResultShown() && !ds->RewardPaid() && ds->Ended() &&
           ds->myCurrentRank <= ds->MaxAwardRank();
}

// An unknown name, or a missing data source, gives nullopt rather than an empty text.
std::optional<std::string> TournamentRewardDialogManager::GetParameterValue(std::string_view name) const {
    if (!tournamentDataSource) return std::nullopt;
    if (name == "Tournament_MyRank") return std::to_string(tournamentDataSource->myCurrentRank);
    if (name == "Tournament_PlayersCount") return std::to_string(tournamentDataSource->Max_Count);
    return std::nullopt;
}

void TournamentRewardDialogManager::OnEnable() {
    TournamentDataSourceBase* ds = tournamentDataSource;
    if (!ds) return;
    ds->updatePlayers();
    collected_ = false;
    for (engine::Text* t : {DescriptionText, ResultText, TitleText, CollectBtnText})
        if (t) t->SetFont(ds->DialogTitleFont);
    if (DescriptionText)
        DescriptionText->SetText(ds->Fix(TournamentDataSourceBase::Substitute(
            ds->_RewardDialogDescription, [this](std::string_view n) { return GetParameterValue(n); })));
    if (CollectBtnText) CollectBtnText->SetText(ds->RewardDialogCollectBtn());
    if (TitleText) TitleText->SetText(ds->TournamentTitle());
    if (ResultText) ResultText->SetText(ds->TournamentButtonSubTitleFinished());
}

void TournamentRewardDialogManager::OnCollectBtn() {
    TournamentDataSourceBase* ds = tournamentDataSource;
    if (!ds || collected_) return;
    collected_ = true;
    ds->updatePlayers();
    // The paid flag must be read before the next line sets it, or the amount would come out as 0.
    // A prize already marked as paid gives 0, which also skips the coin splash.
    lastPaid_ = ds->RewardPaid() ? 0 : ds->getCoins(ds->myCurrentRank);
    ds->RewardPaid(true);
    if (coinInfo_script && lastPaid_ > 0) {
        const engine::Vec2 from = buttonImage ? buttonImage->rectTransform().position() : engine::Vec2{};
        coinInfo_script->Coin_IncreaseSplash(from, lastPaid_);
    }
    engine::Log::Info("tournament: prize of " + std::to_string(lastPaid_) + " coins for rank " +
                      std::to_string(ds->myCurrentRank));
    if (buttonManager_script) {
        buttonManager_script->SetNextMenu(MenuEnum::main);
        buttonManager_script->SetNextMenu(MenuEnum::tournament);
    }
}

}  // namespace tilefall
