#pragma once
// The kinds of app-wide message toast.
#include <string_view>

namespace tilefall {

enum class ToastEnum {
    shopDone = 0,
    rewardRecieved = 1,
    rateDone = 2,
    adMaxReached = 3,
    dailyGameLock = 4,
    // The board reshuffled itself because no word could be read any more.
    autoShuffled = 5,
    // A shuffle was asked for where no other layout of the letters exists.
    noShuffle = 6,
    // A hint was asked for that the player cannot afford (until the shop has a screen).
    notEnoughCoins = 7,
    // The player's progress cannot be saved (a full or read-only disk).
    saveFailing = 8,
    // A purchase was asked for where the device has no store.
    storeUnavailable = 9,
    // The store holds a purchase until it is approved.
    purchasePending = 10,
    // An invitation was put on the clipboard and its picture saved ("010": the picture's file).
    inviteShared = 11,
    // The player reported a word the board did not know.
    missingWordReported = 12,
};

// The last kind, for loops over all of them.
inline constexpr ToastEnum kLastToastKind = ToastEnum::missingWordReported;

std::string_view ToString(ToastEnum kind);

}  // namespace tilefall
