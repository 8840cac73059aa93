// The praise toast hears the board's found and wrong words and the level's start; both toasts
// take the theme's tile colours. The message toast is the one every part that raises a message
// is given (the hint bar, when a hint cannot be afforded; the save notice, while progress cannot
// be saved); it tells of the board's own reshuffles.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/ThemeTint.h"
#include "play/EventToast.h"
#include "play/GamePlayToastBackgroundManager.h"
#include "play/ImageToastManager.h"
#include "play/SaveNotice.h"
#include "shell/WordBackgroundManager.h"

namespace tilefall {

void WireToasts(MainSceneParts& p, GameWorld& world) {
    Events& ev = world.events;
    ImageToastManager* praise = p.praise.manager;
    praise->WordFoundedEvent = &ev.wordFounded;
    praise->WrongWordEvent = &ev.wrongWord;
    praise->showWordsEvent = &ev.showWords;
    praise->currentLevel = &world.levelHolder;
    p.praise.background->uiColor = &world.uiColor;
    p.praise.background->colorEvent = &ev.colorThemeChanged;
    p.praise.ink->Follow(world.uiColor, ev.colorThemeChanged);

    p.toast.saveNotice->toast = p.toast.toast;
    p.toast.background->uiColor = &world.uiColor;
    p.toast.background->UIColorEvent = &ev.colorThemeChanged;
    p.toast.ink->Follow(world.uiColor, ev.colorThemeChanged);
    p.toast.autoShuffled->gameEvent = &ev.autoShuffled;
}

}  // namespace tilefall
