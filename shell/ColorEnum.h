#pragma once
// How a button or image takes the theme's colours.
namespace tilefall {

enum class colorEnum {
    basic = 0,         // btnMenuColor
    light = 1,         // btnGameColor
    gameSelected = 2,  // btnGameColor_selected (images only)
};

}  // namespace tilefall
