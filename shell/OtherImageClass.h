#pragma once
// An image outside the bar buttons that follows the theme's colours.
#include <string>

#include "engine/Ref.h"
#include "shell/ColorEnum.h"

namespace engine {
class Image;
}

namespace tilefall {

struct OtherImageClass {
    std::string Name;
    engine::Ref<engine::Image> image;
    colorEnum colorCondition = colorEnum::basic;
};

}  // namespace tilefall
