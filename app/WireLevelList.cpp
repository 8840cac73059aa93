// The level list: its references, the templates of its rows, buttons and entries with their
// presses, and the main menu's button that opens it.
#include "app/GameWorld.h"
#include "app/LevelListArt.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ThemeTint.h"
#include "engine/GameObject.h"
#include "shell/AudioAction.h"
#include "shell/ButtonManager.h"
#include "shell/EmptyLevel.h"
#include "shell/LevelListBtn.h"
#include "shell/LevelListManager.h"
#include "shell/SingleLevel.h"
#include "shell/StartManager.h"

namespace tilefall {

// Gives the level list three factory functions that it can call whenever it needs a row, a chapter
// button or a level entry. The last two build the art, connect its tints and press, and return the
// finished GameObject, so the list needs no knowledge of colours or sounds.
void WireLevelList(MainSceneParts& p, GameWorld& world) {
    LevelListManager* list = p.levels.manager;
    list->startManager_script = p.managers.start;
    list->levelHolder = &world.levelHolder;
    p.levels.openSound->audio = &world.audioService;
    GameWorld* w = &world;
    list->emptyLevel_pref = [](engine::GameObject& content) {
        return &LevelListArt::BuildRow(content)->gameObject();
    };
    // Runs after this function has returned, so it captures the pointer w by value. Tints are
    // connected here because these buttons do not exist yet during wiring.
    list->levelBtn_pref = [w](engine::GameObject& row) {
        LevelListButtonParts b = LevelListArt::BuildChapterButton(row, *w);
        for (ThemeTint* tint : b.tints) tint->Follow(w->uiColor, w->events.colorThemeChanged);
        LevelListBtn* button = b.button;
        Presses::Click(w->audioService, b.press, [button] { button->Button_openList(); });
        return &button->gameObject();
    };
    // Every entry gets its own press, bound to the SingleLevel just built; capturing anything
    // shared would make all entries select the same level.
    list->singleLevel_pref = [w](engine::GameObject& entries) {
        SingleLevelParts e = LevelListArt::BuildEntry(entries, *w);
        for (ThemeTint* tint : e.tints) tint->Follow(w->uiColor, w->events.colorThemeChanged);
        SingleLevel* entry = e.entry;
        Presses::Click(w->audioService, e.press, [entry] { entry->Button_SelectLevel(); });
        return &entry->gameObject();
    };
    ButtonManager* buttons = p.managers.buttons;
    if (const BarButtonParts* b = p.Bar(buttonEnum::levels))
        Presses::Click(world.audioService, b->button, [buttons] { buttons->SetNextMenu(MenuEnum::levels); });
}

}  // namespace tilefall
