#pragma once
// Every interface text the game asks for, by term name ("Category/Key" of content/texts). Code
// names a term only through InterfaceTerms::Name("MenuSheet/Level"), which does not compile for
// a name missing from the list, so `tilefall lint` checks exactly the terms the game can ask for,
// in every language.
#include <array>
#include <string_view>

namespace tilefall {

namespace InterfaceTerms {

inline constexpr auto kAll = std::to_array<std::string_view>({
    "MenuSheet/GameName",
    "MenuSheet/StartFirst",
    "MenuSheet/StartWithLevel",
    "MenuSheet/Level",
    "MenuSheet/Congrat",
    "MenuSheet/Continue",
    "MenuSheet/Settings",
    "MenuSheet/Music",
    "MenuSheet/Sound",
    "MenuSheet/Close",
    "MenuSheet/Loading",
    "MenuSheet/DailyReward",
    "MenuSheet/DailyStart",
    "MenuSheet/DailyWheel",
    "MenuSheet/DailyNotAvailable",
    "MenuSheet/DailyUpdate",
    "MenuSheet/DailyDone",
    "MenuSheet/DailyUnlockTitle",
    "MenuSheet/DailyUnlockText",
    "MenuSheet/DailyUnlockYes",
    "MenuSheet/WheelTitle",
    "MenuSheet/WheelSpin",
    "MenuSheet/WheelSpinning",
    "MenuSheet/WheelCollect",
    "MenuSheet/WheelEnd",
    "MenuSheet/WheelAdSpin",
    // the daily gift
    "MenuSheet/DailyGift",
    "MenuSheet/DailyGiftPick",
    "MenuSheet/DailyGiftWatch",
    "MenuSheet/GiftCoins",
    "MenuSheet/Complete",
    "MenuSheet/Collect",
    "MenuSheet/HintShuffle",
    "MenuSheet/HintTopLetter",
    "MenuSheet/HintStackLetter",
    "MenuSheet/Levels",
    "MenuSheet/Chapter",
    "MenuSheet/LanguageTitle",
    // The words pot: its menu and the index of the language's pot.
    "MenuSheet/WordsPotTitle",
    "MenuSheet/WordsPotInfo",
    "MenuSheet/WordsPotEmpty",
    "Messages/DailyGame_title",
    "Messages/DailyGame_content",
    "ToastSheet/ShopDone",
    "ToastSheet/RewardReceived",
    "ToastSheet/RateDone",
    "ToastSheet/AdMaxReached",
    "ToastSheet/DailyGameLock",
    "ToastSheet/NotEnoughCoins",
    "ToastSheet/AutoShuffled",
    "ToastSheet/NoShuffle",
    "ToastSheet/SaveFailing",
    "ToastSheet/Praise1",
    "ToastSheet/Praise2",
    "ToastSheet/Praise3",
    "ToastSheet/Praise4",
    "ToastSheet/Praise5",
    "ToastSheet/Praise6",
    // the tutorials
    "TutorialSheet/Level1_1",
    "TutorialSheet/Level1_2",
    "TutorialSheet/Level5_1",
    "TutorialSheet/Subject",
    "TutorialSheet/Shuffle",
    "TutorialSheet/TopHelp",
    "TutorialSheet/BottomHelp",
    "TutorialSheet/Shop",
    "TutorialSheet/WordsPot",
    "TutorialSheet/Instagram",
    "TutorialSheet/Ok",
    // the tournament
    "TournamentSheet/Title",
    "TournamentSheet/ButtonTitle",
    "TournamentSheet/ButtonNew",
    "TournamentSheet/Results",
    "TournamentSheet/NameTitle",
    "TournamentSheet/NameDescription",
    "TournamentSheet/Ok",
    "TournamentSheet/InfoTitle",
    "TournamentSheet/InfoDescription",
    "TournamentSheet/InfoStars",
    "TournamentSheet/InfoStarsDescription",
    "TournamentSheet/InfoRank",
    "TournamentSheet/InfoRankDescription",
    "TournamentSheet/InfoTime",
    "TournamentSheet/InfoTimeDescription",
    "TournamentSheet/AlertDescription",
    "TournamentSheet/StartDescription",
    "TournamentSheet/StartLevel",
    "TournamentSheet/RewardDescription",
    "TournamentSheet/Collect",
    "UISheet/Language",
    "UISheet/RTL",
    "UISheet/Language_Name_English",
    "UISheet/Language_Name_Persian",
    "UISheet/Language_Name_Turkish",
    "UISheet/Language_Name_Arabic",
    "UISheet/Language_Name_Spanish",
    "UISheet/Language_Name_Russian",
    "UISheet/WordsPot",
});

// The term, checked against the list when the program is compiled.
consteval std::string_view Name(std::string_view term) {
    for (std::string_view t : kAll)
        if (t == term) return t;
    throw "not an interface term: add it to InterfaceTerms::kAll";
}

// The praise texts of the praise toast, in order.
inline constexpr std::array<std::string_view, 6> kPraise = {
    Name("ToastSheet/Praise1"), Name("ToastSheet/Praise2"), Name("ToastSheet/Praise3"),
    Name("ToastSheet/Praise4"), Name("ToastSheet/Praise5"), Name("ToastSheet/Praise6")};
}  // namespace InterfaceTerms

}  // namespace tilefall
