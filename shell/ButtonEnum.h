#pragma once
// The shared bar buttons that menus show and hide.
namespace tilefall {

enum class buttonEnum {
    start = 0,
    coin = 1,
    levels = 2,
    invite = 3,
    background = 4,
    back = 5,
    setting = 6,
    shuffle = 7,
    topHelp = 8,
    bottomHelp = 9,
    bonusWord = 10,
    language = 11,
    instaStory = 12,
    startDaily = 13,
    gameName = 14,
    tournamentPoints = 15,
    tournamentMain = 16,
    tournamentInfo = 17,
    tournamentStartLevel = 18,
};

}  // namespace tilefall
