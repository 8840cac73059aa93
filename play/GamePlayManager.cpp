/*
 * Colours the two base layers from the theme and relays one event as another after a pause.
 * Showing the words repaints the layers and starts the routine that raises
 * showGamePlayButtonsEvent. Both subscriptions last from OnEnable to OnDisable.
 */
#include "play/GamePlayManager.h"

#include "core/GameEvent.h"
#include "core/UIColor.h"
#include "engine/Image.h"
#include "play/ThemeColor.h"

namespace tilefall {

namespace {
using Listener = GameEvent::Listener;
}

void GamePlayManager::OnEnable() {
    // Painted at once, because a colour change raised while this component was disabled was not
    // heard.
    OnUIColorChanged();
    if (showWordsEvent) showWordsEvent->RegisterListener(Listener::Make<&GamePlayManager::OnShowWords>(this));
    if (UIColorEvent)
        UIColorEvent->RegisterListener(Listener::Make<&GamePlayManager::OnUIColorChanged>(this));
}

void GamePlayManager::OnDisable() {
    if (showWordsEvent)
        showWordsEvent->UnRegisterListener(Listener::Make<&GamePlayManager::OnShowWords>(this));
    if (UIColorEvent)
        UIColorEvent->UnRegisterListener(Listener::Make<&GamePlayManager::OnUIColorChanged>(this));
}

void GamePlayManager::OnUIColorChanged() {
    // Without a theme the layers keep the colours they have.
    if (!uiColor) return;
    if (baseTopLayer) baseTopLayer->SetColor(ToEngineColor(uiColor->base_LayerTop));
    if (baseBackLayer) baseBackLayer->SetColor(ToEngineColor(uiColor->base_LayerBack));
}

void GamePlayManager::OnShowWords() {
    OnUIColorChanged();
    StartRoutine(ShowGameButtons(0.5f));
}

engine::Routine GamePlayManager::ShowGameButtons(float delay) {
    co_await engine::Wait(delay);
    // The event pointer is tested after the wait, so its value at that moment decides.
    if (showGamePlayButtonsEvent) showGamePlayButtonsEvent->Raise();
}

}  // namespace tilefall
