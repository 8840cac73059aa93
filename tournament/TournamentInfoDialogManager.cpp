/*
 * Fills the tournament's info dialog from the data source each time it opens, so a changed
 * language or text shows at the next opening. ShowDialog writes texts, fonts and colours first,
 * then scales and alignments, and activates the dialog last; OnClose only hides it. A null text or
 * object is skipped on its own, while a missing manager or data source keeps the dialog from
 * opening.
 */
#include "tournament/TournamentInfoDialogManager.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "tournament/TournamentDataSourceBase.h"
#include "tournament/TournamentManager.h"

namespace tilefall {

void TournamentInfoDialogManager::ShowDialog() {
    if (!tournamentManager || !tournamentManager->tournamentDataSource) return;
    TournamentDataSourceBase& ds = *tournamentManager->tournamentDataSource;
    const std::pair<engine::Text*, std::string> titles[] = {
        {TitleText, ds.InfoDialogTitle()},
        {PointsItemTitleText, ds.InfoDialogFirstItemTitle()},
        {RankItemTitleText, ds.InfoDialogSecondItemTitle()},
        {TimeItemTitleText, ds.InfoDialogThirdItemTitle()}};
    const std::pair<engine::Text*, std::string> descriptions[] = {
        {DescriptionText, ds.InfoDialogDescription()},
        {PointsItemDescriptionText, ds.InfoDialogFirstItemDescription()},
        {RankItemDescriptionText, ds.InfoDialogSecondItemDescription()},
        {TimeItemDescriptionText, ds.InfoDialogThirdItemDescription()}};
    for (const auto& [text, value] : titles) {
        if (!text) continue;
        text->SetText(value);
        text->SetFont(ds.DialogTitleFont);
        text->SetColor(ds.DialogTitleColor());
    }
    for (const auto& [text, value] : descriptions) {
        if (!text) continue;
        text->SetText(value);
        text->SetFont(ds.DialogDescriptionFont);
        text->SetColor(ds.DialogDescriptionColor());
    }
    // Mirroring: the body flips, each item text flips back so that it reads as written.
    const engine::Vec2 scale = ds.IsRTL ? rtlScale : ltrScale;
    if (Content) Content->rect().SetLocalScale(scale);
    for (engine::Text* t : {PointsItemTitleText, PointsItemDescriptionText, RankItemTitleText,
                            RankItemDescriptionText, TimeItemTitleText, TimeItemDescriptionText}) {
        if (!t) continue;
        // With the default scales the two flips cancel out: x is -1 on the body times -1 on the
        // text, which gives 1. TitleText and DescriptionText are not in this list and keep their
        // own scale.
        t->rectTransform().SetLocalScale(scale);
    }
    // Flipping back restores the glyphs but not the reading side, so the alignment is chosen by
    // language as well.
    for (engine::Text* t : {PointsItemTitleText, RankItemTitleText, TimeItemTitleText})
        if (t) t->SetAlignment(ds.IsRTL ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
    for (engine::Text* t : {PointsItemDescriptionText, RankItemDescriptionText, TimeItemDescriptionText})
        if (t) t->SetAlignment(ds.IsRTL ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft);
    if (dialog) dialog->SetActive(true);
}

void TournamentInfoDialogManager::OnClose() {
    if (dialog) dialog->SetActive(false);
}

}  // namespace tilefall
