// The words pot: the board takes extra words into the language's pot and flies their letters to
// the pot button; the button's menu counts and pays each word (coins from the counter, the tier
// table below), shows the gauge on the pot event and lists the level's words; the button shows
// by level like the hints and opens the menu.
#include <vector>

#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ThemeTint.h"
#include "app/WordsPotArt.h"
#include "board/StackBoardController.h"
#include "board/TopBoardPrefabs.h"
#include "economy/CoinInfo.h"
#include "play/FillAmountManager.h"
#include "play/HelpButtonEnable.h"
#include "play/HelpButtonManager.h"
#include "play/WordsPotMenu.h"

namespace tilefall {

namespace {

// Steady play pays better: each tier takes more words for a fill but pays more for each word.
const std::vector<WordsPotClass> kTiers = {
    {0, 3, 10},    // the first fills come quickly
    {2, 5, 20},    // 4 coins a word
    {5, 7, 35},    // 5 a word
    {10, 9, 54},   // 6 a word
    {20, 10, 70},  // 7 a word, from then on
};

}  // namespace

void WireWordsPot(MainSceneParts& p, GameWorld& world) {
    WordsPotParts& pot = p.wordsPot;
    WordsPotHolder& holder = world.wordsPotHolder;
    holder.wordsPotMenu = pot.menu;
    world.wordsPotLetters.letterTemplate = &world.topBoardPrefabs->flyingLetter;

    StackBoardController* board = p.game.boards.stack;
    board->wordsPotHolder = &holder;
    board->potLetters = &world.wordsPotLetters;
    // The tutorials say whether the pot is switched on; until they are in the scene, the pot does.
    if (!board->tutorialManager) board->tutorialManager = &holder;

    WordsPotMenu* menu = pot.menu;
    menu->coinInfo_script = p.coins.coins;
    menu->wordPot_event = &world.events.wordPot;
    menu->wordsPot_script = &holder;
    menu->wordsPotInfo = kTiers;
    menu->audio = &world.audioService;
    GameWorld* w = &world;
    menu->wordPref = [w](engine::GameObject& list) {
        std::vector<ThemeTint*> tints;
        engine::GameObject* row = WordsPotArt::WordRow(list, w->uiColor, tints);
        for (ThemeTint* tint : tints) tint->Follow(w->uiColor, w->events.colorThemeChanged);
        return row;
    };

    pot.visibility->helpButtonManager_script = p.hints.manager;
    p.hints.manager->helpButtonEnable_wordsPot_script = pot.visibility;
    Presses::Silent(pot.press, [menu] { menu->Button_WordPot(); });
    Presses::Click(world.audioService, pot.close, [menu] { menu->MenuActivation(false); });
    Presses::Silent(pot.scrim, [menu] { menu->MenuActivation(false); });
    for (ThemeTint* tint : pot.tints) tint->Follow(world.uiColor, world.events.colorThemeChanged);
}

}  // namespace tilefall
