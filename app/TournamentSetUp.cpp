/*
 * Fills the tournament's data source with what the game supplies: remote data, interface texts,
 * fonts, dialog colours, avatars and row pictures. Apply does it in one pass, with Term looking up
 * each text and Rows naming each set of row pictures. The remote data is linked by pointer, while
 * the texts and the reading direction are taken as they stand at the call, so a change of language
 * needs another Apply.
 */
#include "app/TournamentSetUp.h"

#include <string>

#include "app/GameWorld.h"
#include "app/TournamentArt.h"
#include "app/Ui.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"

namespace tilefall {

namespace {

std::string Term(std::string_view term) {
    return I2Helper::FromTerm(std::string(term), true);  // fixed for display by the data source
}

// The suffix goes on each of the five names, so "_own" gives "tournament_row_first_own". The names
// are matched to the fields of ItemSprites by position, so their order must follow that struct.
TournamentDataSourceBase::ItemSprites Rows(const char* suffix) {
    const std::string s = suffix;
    return {"tournament_row_first" + s, "tournament_row_second" + s, "tournament_row_third" + s,
            "tournament_row_award" + s, "tournament_row_plain" + s};
}

}  // namespace

void TournamentSetUp::Apply(StarTournamentDataSource& ds, GameWorld& world) {
    // Points into world.config, so world must outlive the data source. Values changed there later
    // are seen without another call.
    ds.tournamentRemoteData = &world.config.tournament;
    ds.IsRTL = I2Helper::IsRTL();
    ds._TournamentTitle = Term(InterfaceTerms::Name("TournamentSheet/Title"));
    ds._TournamentButtonTitle = Term(InterfaceTerms::Name("TournamentSheet/ButtonTitle"));
    ds._TournamentButtonSubTitle = Term(InterfaceTerms::Name("TournamentSheet/ButtonNew"));
    ds._TournamentButtonSubTitleFinished = Term(InterfaceTerms::Name("TournamentSheet/Results"));
    ds._NameDialogTitle = Term(InterfaceTerms::Name("TournamentSheet/NameTitle"));
    ds._NameDialogDescription = Term(InterfaceTerms::Name("TournamentSheet/NameDescription"));
    ds._NameDialogOkBtn = Term(InterfaceTerms::Name("TournamentSheet/Ok"));
    ds._InfoDialogTitle = Term(InterfaceTerms::Name("TournamentSheet/InfoTitle"));
    ds._InfoDialogDescription = Term(InterfaceTerms::Name("TournamentSheet/InfoDescription"));
    ds._InfoDialogFirstItemTitle = Term(InterfaceTerms::Name("TournamentSheet/InfoStars"));
    ds._InfoDialogFirstItemDescription = Term(InterfaceTerms::Name("TournamentSheet/InfoStarsDescription"));
    ds._InfoDialogSecondItemTitle = Term(InterfaceTerms::Name("TournamentSheet/InfoRank"));
    ds._InfoDialogSecondItemDescription = Term(InterfaceTerms::Name("TournamentSheet/InfoRankDescription"));
    ds._InfoDialogThirdItemTitle = Term(InterfaceTerms::Name("TournamentSheet/InfoTime"));
    ds._InfoDialogThirdItemDescription = Term(InterfaceTerms::Name("TournamentSheet/InfoTimeDescription"));
    ds._NewTournamentAlertDialogDescription = Term(InterfaceTerms::Name("TournamentSheet/AlertDescription"));
    ds._StartTournamentDialogDescription = Term(InterfaceTerms::Name("TournamentSheet/StartDescription"));
    ds._RewardDialogDescription = Term(InterfaceTerms::Name("TournamentSheet/RewardDescription"));
    ds._RewardDialogCollectBtn = Term(InterfaceTerms::Name("TournamentSheet/Collect"));
    ds.TournamentTitleFont = ds.TournamentButtonFont = ds.TournamentItemsFont = Ui::kBold;
    ds.DialogTitleFont = ds.DialogOkBtnFont = Ui::kBold;
    ds.DialogDescriptionFont = ds.DialogInputFont = Ui::kRegular;
    // The dialogs' texts are the tiles' ink (their tints follow later theme changes).
    ds._DialogTitleColor = ds._DialogDescriptionColor = world.uiColor.letterColor;
    ds._DialogOkBtnColor = world.uiColor.btnMenuColor;
    // Emptied first so that a repeated Apply still leaves eight avatars, avatar_0 to avatar_7, and
    // not sixteen.
    ds.Avatars.clear();
    for (int i = 0; i < TournamentArt::kAvatarCount; ++i) ds.Avatars.push_back("avatar_" + std::to_string(i));
    // Two sets, so that the player's own row can look different from the others at the same rank.
    ds.ItemSprites_Others = Rows("");
    ds.ItemSprites_Own = Rows("_own");
}

}  // namespace tilefall
