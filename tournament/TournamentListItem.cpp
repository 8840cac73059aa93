/*
 * Shows one player in a row that TournamentList fills again at every refresh. SetData stores the
 * name and the own flag and sets numbers and images, while RefreshTexts applies what depends on
 * the data source: language direction, text fixing and font. The player's row also holds a
 * subscription to the manager's name signal, which Unlisten drops before each fill and on
 * destruction.
 */
#include "tournament/TournamentListItem.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "tournament/TournamentDataSourceBase.h"
#include "tournament/TournamentManager.h"
#include "tournament/TournamentNameDialogManager.h"

namespace tilefall {

void TournamentListItem::Unlisten() {
    if (listener_ >= 0 && tournamentManager) tournamentManager->OnPlayerNameChange.RemoveListener(listener_);
    listener_ = -1;
}

void TournamentListItem::SetData(int rank, const std::string& name, int coins, int points,
                                 const std::string& sprite, const std::string& avatar, bool own) {
    // The row may have been the player's at the last fill; without this it would keep following
    // the nickname or subscribe twice.
    Unlisten();
    if (own && tournamentManager)
        listener_ = tournamentManager->OnPlayerNameChange.AddListener(
            [this](const std::string& changed) { OnPlayerNameChange(changed); });
    ownItem = own;
    if (rankText) rankText->SetText(std::to_string(rank));
    if (pointsText) pointsText->SetText(std::to_string(points));
    playerName = name;
    if (AvatarImage) AvatarImage->SetSprite(avatar);
    if (coinsText) {
        // A rank without a prize hides the text instead of showing 0.
        coinsText->gameObject().SetActive(coins > 0);
        if (coins > 0) coinsText->SetText(std::to_string(coins));
    }
    RefreshTexts();
    if (BGImage) BGImage->SetSprite(sprite);
}

void TournamentListItem::RefreshTexts() {
    TournamentDataSourceBase* ds = tournamentManager ? tournamentManager->tournamentDataSource : nullptr;
    const bool rtl = ds && ds->IsRTL;
    if (nameText) {
        nameText->SetAlignment(rtl ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
        // playerName keeps the unfixed name, so repeated refreshes don't fix it twice and OnClick
        // hands the dialog the original.
        nameText->SetText(ds ? ds->Fix(playerName) : playerName);
    }
    const engine::Vec2 scale = rtl ? rtlScale : ltrScale;
    rectTransform().SetLocalScale(scale);
    for (engine::Text* t : {pointsText, rankText, nameText, coinsText})
        if (t) t->rectTransform().SetLocalScale(scale);
    if (AvatarImage) AvatarImage->rectTransform().SetLocalScale(scale);
    if (ds)
        for (engine::Text* t : {pointsText, rankText, nameText, coinsText})
            if (t) t->SetFont(ds->TournamentItemsFont);
}

void TournamentListItem::OnPlayerNameChange(const std::string& name) {
    playerName = name;
    // The signal carries only the name; the avatar comes from the data source, where the name
    // dialog stores it before invoking.
    if (AvatarImage && tournamentManager && tournamentManager->tournamentDataSource)
        AvatarImage->SetSprite(tournamentManager->tournamentDataSource->myAvatar());
    RefreshTexts();
}

void TournamentListItem::OnClick() {
    if (!ownItem || !tournamentManager || !tournamentManager->tournamentNameDialogManager) return;
    tournamentManager->tournamentNameDialogManager->ShowDialog(playerName);
}

void TournamentListItem::OnEnable() {
    RefreshTexts();
}

void TournamentListItem::OnDisable() {
    // Undoes the shifts of Move and ScrollListener, so the next showing starts from the layout.
    // Before the layout pass position is still zero and must not be applied.
    if (positionTaken) rectTransform().SetAnchoredPosition(position);
}

void TournamentListItem::OnDestroy() {
    Unlisten();
}

}  // namespace tilefall
