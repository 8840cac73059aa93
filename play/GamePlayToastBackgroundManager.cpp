/*
 * Colours the image on enabling, then again at each colorEvent until disabled. The first paint
 * picks up a theme change missed while inactive; without an image or a theme the present colour
 * stays.
 */
#include "play/GamePlayToastBackgroundManager.h"

#include "board/ThemeColor.h"
#include "core/UIColor.h"
#include "engine/Image.h"

namespace tilefall {

void GamePlayToastBackgroundManager::OnEnable() {
    OnColorChanged();
    if (colorEvent)
        colorEvent->RegisterListener(
            GameEvent::Listener::Make<&GamePlayToastBackgroundManager::OnColorChanged>(this));
}

void GamePlayToastBackgroundManager::OnDisable() {
    if (colorEvent)
        colorEvent->UnRegisterListener(
            GameEvent::Listener::Make<&GamePlayToastBackgroundManager::OnColorChanged>(this));
}

void GamePlayToastBackgroundManager::OnColorChanged() {
    if (BGImage && uiColor) BGImage->SetColor(ThemeColor(uiColor->stackLetter_normal));
}

}  // namespace tilefall
