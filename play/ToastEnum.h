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
    saveFailing = 5
};

std::string_view ToString(ToastEnum kind);

}  // namespace tilefall
