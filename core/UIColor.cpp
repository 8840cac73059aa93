/*
 * Copies a theme's colours into the named slots that interface elements read.
 */
#include "core/UIColor.h"

#include "core/BackgroundInfoClass.h"

namespace tilefall {

void UIColor::SetColor(const BackgroundInfoClass& info) {
    SetColor(info.btnMenuColor, info.btnGameColor, info.btnGameColor_selected, info.gameplayColor_Background,
             info.gameplayColor_Foreground, info.textColor, info.wordHolder_background);
    // The seven-colour overload takes no letter colour, so it is set here; calling that overload
    // directly leaves letterColor unchanged.
    letterColor = info.letterColor;
}

void UIColor::SetColor(Color btnMenu, Color stackNormal, Color stackSelected, Color layerBack, Color layerTop,
                       Color text, Color wordHolderBack) {
    btnMenuColor = btnMenu;
    stackLetter_normal = stackNormal;
    stackLetter_selected = stackSelected;
    base_LayerBack = layerBack;
    base_LayerTop = layerTop;
    textColor = text;
    wordHolder_LayerBack = wordHolderBack;
    // The selected-tile colour serves twice, here and in stackLetter_selected.
    wordHolder_LayerTop = stackSelected;
}

}  // namespace tilefall
