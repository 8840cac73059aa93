#pragma once
// The colour theme that comes with one background. Every colour is white unless set.
#include <string>

#include "engine/Color.h"

namespace tilefall {

struct BackgroundInfoClass {
    std::string Name;
    std::string persianName;
    std::string nameString;  // localization term of the name shown in the background menu
    engine::Color btnMenuColor = engine::Color::White();
    engine::Color btnGameColor = engine::Color::White();
    engine::Color btnGameColor_selected = engine::Color::White();
    engine::Color gameplayColor_Background = engine::Color::White();
    engine::Color gameplayColor_Foreground = engine::Color::White();
    engine::Color wordHolder_background = engine::Color::White();
    engine::Color textColor = engine::Color::White();
    // The letters drawn on tiles and slots.
    engine::Color letterColor{0.09f, 0.2f, 0.23f, 1.f};
    std::string viewImage;  // sprite name of the thumbnail
};

}  // namespace tilefall
