#pragma once
// The colour set of the current theme that every coloured element reads. One shared instance per
// process; the colour-theme-changed event tells its readers when it changed.
#include <filesystem>

#include "engine/Color.h"
#include "shell/BackgroundInfoClass.h"

namespace tilefall {

struct UIColor {
    engine::Color btnMenuColor = engine::Color::White();
    engine::Color stackLetter_normal = engine::Color::White();
    engine::Color stackLetter_selected = engine::Color::White();
    engine::Color stackLetter_fade = engine::Color::White();
    engine::Color base_LayerBack = engine::Color::White();
    engine::Color base_LayerTop = engine::Color::White();
    engine::Color textColor = engine::Color::White();
    engine::Color wordHolder_LayerBack = engine::Color::White();
    engine::Color wordHolder_LayerTop = engine::Color::White();
    engine::Color guideColor = engine::Color::White();

    // Copies a background's theme; stackLetter_fade and guideColor keep their values.
    void SetColor(const BackgroundInfoClass& info);
    void SetColor(engine::Color btnMenu, engine::Color stackNormal, engine::Color stackSelected,
                  engine::Color layerBack, engine::Color layerTop, engine::Color text,
                  engine::Color wordHolderBackground);
};

}  // namespace tilefall
