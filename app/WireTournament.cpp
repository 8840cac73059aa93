// The tournament: the data source as shipped (texts in the interface language, fonts, colours,
// avatars and row backgrounds), the main menu's button and pop-ups, the dialogs, the ranking
// page and the in-game counter.
#include <string>

#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ThemeTint.h"
#include "app/TournamentSetUp.h"
#include "app/Ui.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "shell/ButtonManager.h"
#include "shell/MainMenu.h"
#include "shell/StartManager.h"
#include "tournament/TournamentAlertManager.h"
#include "tournament/TournamentButtonManager.h"
#include "tournament/TournamentInfoDialogManager.h"
#include "tournament/TournamentList.h"
#include "tournament/TournamentListItem.h"
#include "tournament/TournamentListeners.h"
#include "tournament/TournamentManager.h"
#include "tournament/TournamentNameDialogManager.h"
#include "tournament/TournamentPointsManager.h"
#include "tournament/TournamentRewardDialogManager.h"
#include "tournament/TournamentStartDialogManager.h"

namespace tilefall {

// Gives the tournament's button, dialogs, ranking page and counter one shared data source, then
// binds their presses. Because they all point at the world's single source, a change made through
// one is seen by the others. Most also take the reachability service, which the world goes on
// owning. The last steps put two pop-ups in the main menu's queue, each with a check that is asked
// later and not evaluated here.
void WireTournament(MainSceneParts& p, GameWorld& world) {
    TournamentParts& t = p.tournament;
    StarTournamentDataSource& ds = world.tournament;
    // Runs before the source is used, as the text direction is read from it further down to set up
    // the name field.
    TournamentSetUp::Apply(ds, world);
    platform::Reachability* online = world.reachability.get();
    ButtonManager* buttons = p.managers.buttons;
    StartManager* start = p.managers.start;
    const AudioServiceSlot& audio = world.audioService;

    t.button->tournamentDataSource = &ds;
    t.button->buttonManager_script = buttons;
    t.button->tournamentRewardDialog = t.rewardManager;
    t.button->reachability = online;

    t.alertManager->tournamentDataSource = &ds;
    t.alertManager->buttonManager_script = buttons;
    t.alertManager->reachability = online;
    TournamentAlertManager* alert = t.alertManager;
    Presses::Click(audio, t.alertOk, [alert] { alert->Hide(); });

    TournamentStartDialogManager* startDialog = t.startManager;
    startDialog->tournamentDataSource = &ds;
    startDialog->buttonManager_script = buttons;
    startDialog->reachability = online;
    startDialog->levelNumbers = &world.levelNumbers;
    // One press does two things in order: the dialog handles its own button first, and only then
    // is the start manager told to set the level.
    Presses::Click(audio, t.startLevel, [startDialog, start] {
        startDialog->OnStartLevelBtn();
        start->SetLevel_last();
    });
    // Names the main menu as the destination, where the shop's close buttons use BackMenu and so
    // depend on the menu the player came from.
    Presses::Click(audio, t.startClose, [buttons] { buttons->SetNextMenu(MenuEnum::main); });

    TournamentRewardDialogManager* reward = t.rewardManager;
    reward->tournamentDataSource = &ds;
    reward->coinInfo_script = p.coins.coins;
    reward->buttonManager_script = buttons;
    reward->reachability = online;
    Presses::Click(audio, t.collect, [reward] { reward->OnCollectBtn(); });

    TournamentManager* page = t.pageManager;
    page->tournamentDataSource = &ds;
    page->reachability = online;
    TournamentInfoDialogManager* info = t.info;
    Presses::Click(audio, t.infoButton, [info] { info->ShowDialog(); });
    Presses::Click(audio, t.infoClose, [info] { info->OnClose(); });
    Presses::Silent(t.infoScrim, [info] { info->OnClose(); });
    // Buttons and list items are paired by position: button 2 calls OnClick on item 2. The list
    // must hold at least as many items as there are buttons, in the same order. Each handler
    // captures its own row pointer, not the loop index.
    for (std::size_t i = 0; i < t.rowButtons.size(); ++i) {
        TournamentListItem* row = t.list->items[i];
        Presses::Silent(t.rowButtons[i], [row] { row->OnClick(); });
    }
    TournamentNameDialogManager* name = t.name;
    Presses::Click(audio, t.nameOk, [name] { name->OnOK(); });
    Presses::Click(audio, t.nameClose, [name] { name->OnClose(); });
    Presses::Click(audio, t.namePrevious, [name] { name->previousAvatar(); });
    Presses::Click(audio, t.nameNext, [name] { name->nextAvatar(); });
    // Submitting from the keyboard takes the same path as the OK button. The submitted text is
    // ignored here, as OnOK is given no argument.
    name->NameInput->onSubmit.AddListener([name](const std::string&) { name->OnOK(); });
    // For a right-to-left language the field shows the text as I2Helper returns it, puts the caret
    // on the left, where such text ends, and aligns it to the right edge.
    if (ds.IsRTL) {
        name->NameInput->displayForm = [](const std::string& text) { return I2Helper::Localize(text); };
        name->NameInput->caretAtLeft = true;
        name->NameInput->textComponent->SetAlignment(engine::TextAnchor::MiddleRight);
    }

    TournamentPointsManager* counter = t.counter;
    counter->tournamentDataSource = &ds;
    counter->addPointsEvent = &world.events.addPoints;
    counter->reachability = online;
    t.listeners->tournamentDataSource = &ds;
    // The listeners rebuild and hide the same object, the counter's content; the counter component
    // itself is not switched off here.
    t.listeners->rebuildRect = counter->content;
    engine::GameObject* counterContent = counter->content;
    t.listeners->OnTournamentPointDisable.push_back([counterContent] { counterContent->SetActive(false); });

    MainMenu* menu = p.mainMenu.menu;
    // The new-tournament entry goes in ahead of the reward entry. Each enum value must match the
    // one its check is registered under below, or the entry would be left without its check.
    menu->popUp_List.push_back({"newTournament", false, PopUpEnum::newTournament});
    menu->popUp_List.push_back({"tournamentReward", false, PopUpEnum::tournamentReward});
    menu->SetPopUpCheck(PopUpEnum::newTournament, [alert] { return alert->canShow(); });
    menu->SetPopUpCheck(PopUpEnum::tournamentReward, [reward] { return reward->CanShow(); });

    for (ThemeTint* tint : t.tints) tint->Follow(world.uiColor, world.events.colorThemeChanged);
}

}  // namespace tilefall
