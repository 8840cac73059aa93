#include "play/ToastEnum.h"

namespace tilefall {

std::string_view ToString(ToastEnum kind) {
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
        case ToastEnum::saveFailing:
            return "saveFailing";
    }
    return "unknown";
}

}  // namespace tilefall
