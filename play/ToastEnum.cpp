/*
 * Turns a toast kind into the name that Toast writes to the log. Each name repeats its
 * enumerator's spelling exactly, so a log line can be searched for in the code.
 */
#include "play/ToastEnum.h"

namespace tilefall {

std::string_view ToString(ToastEnum kind) {
    // There is no default case, so a compiler that checks enum switches can point out a new kind
    // without a name.
    switch (kind) {
        case ToastEnum::shopDone:
            return "shopDone";
        case ToastEnum::rewardRecieved:
            return "rewardRecieved";
        case ToastEnum::rateDone:
            return "rateDone";
        case ToastEnum::adMaxReached:
            return "adMaxReached";
        case ToastEnum::dailyGameLock:
            return "dailyGameLock";
        case ToastEnum::autoShuffled:
            return "autoShuffled";
        case ToastEnum::noShuffle:
            return "noShuffle";
        case ToastEnum::notEnoughCoins:
            return "notEnoughCoins";
        case ToastEnum::saveFailing:
            return "saveFailing";
        case ToastEnum::storeUnavailable:
            return "storeUnavailable";
        case ToastEnum::purchasePending:
            return "purchasePending";
        case ToastEnum::inviteShared:
            return "inviteShared";
        case ToastEnum::missingWordReported:
            return "missingWordReported";
    }
    // Reached only by a value outside the enumerators, such as 13 cast to the type.
    return "unknown";
}

}  // namespace tilefall
