#pragma once
// States of the level-end progress bars.

namespace tilefall {

enum class AnimEnum {
    none = 0,
    gift = 1,
    giftReady = 2,
    giftWaiting = 3,
    background = 4,
    backgroundReady = 5,
    backgroundWaiting = 6,
    showNextButton = 7,
};

}  // namespace tilefall
