/*
 * Fills the theme's colour set, either from a background's record or from separate colours. Both
 * overloads also give the selected letter colour to the word holder's top layer, so the two match.
 * Neither announces the change, so the caller has to raise the colour event for readers to
 * repaint.
 */
#include "shell/UIColor.h"

namespace tilefall {

void UIColor::SetColor(const BackgroundInfoClass& info) {
    btnMenuColor = info.btnMenuColor;
    stackLetter_normal = info.btnGameColor;
    stackLetter_selected = info.btnGameColor_selected;
    base_LayerBack = info.gameplayColor_Background;
    base_LayerTop = info.gameplayColor_Foreground;
    textColor = info.textColor;
    wordHolder_LayerBack = info.wordHolder_background;
    wordHolder_LayerTop = info.btnGameColor_selected;
}

// As in the other overload, stackLetter_fade and guideColor keep their values.
void UIColor::SetColor(engine::Color btnMenu, engine::Color stackNormal, engine::Color stackSelected,
                       engine::Color layerBack, engine::Color layerTop, engine::Color text,
                       engine::Color wordHolderBackground) {
    btnMenuColor = btnMenu;
    stackLetter_normal = stackNormal;
    stackLetter_selected = stackSelected;
    base_LayerBack = layerBack;
    base_LayerTop = layerTop;
    textColor = text;
    wordHolder_LayerBack = wordHolderBackground;
    wordHolder_LayerTop = stackSelected;
}

}  // namespace tilefall
