// The tutorials: the manager hears the board's events and raises the enabling events of the
// words-pot and sharing buttons, reads the board's findable words, and tells the board whether
// words-pot words count; the one-time call-outs ring the controls they explain and close on
// their buttons. Daily levels get only the idle hint.
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/Presses.h"
#include "app/ThemeTint.h"
#include "board/StackBoardController.h"
#include "core/config/RemoteConfigRegistry.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "play/SubjectTutorial.h"
#include "play/TopPanelController.h"
#include "play/TutorialCharacterManager.h"
#include "play/TutorialManager.h"
#include "play/TutorialManagerDaily.h"
#include "play/WordTutorial.h"
#include "shell/ButtonManager.h"

namespace tilefall {

namespace {

// Wires the two tutorial managers to the board's events, then points the call-outs at the controls
// they explain. The main manager gets every tutorial, while the daily one gets only the idle hint
// to run, along with a copy of the full object list. Both share the stack board, the level holder
// and that idle hint. Within WireManager the list must be complete before it is copied.
void WireManager(MainSceneParts& p, GameWorld& world) {
    TutorialParts& t = p.tutorials;
    Events& e = world.events;
    TutorialManager* m = t.manager;
    m->showWordsEvent = &e.showWords;
    m->WordFoundedEvent = &e.wordFounded;
    m->CreateStackBoardEvent = &e.createStackBoard;
    m->ShowWordHelpEvent = &e.showWordHelp;
    m->ShowInstagramTutorialEvent = &e.showInstagramTutorial;
    m->wordPotEvent = &e.wordPot;
    m->EnableWordsPotEvent = &e.enableWordsPot;
    m->EnableInstagramBtnEvent = &e.enableInstagramBtn;
    m->wordTutorials_Level_1 = t.guided;
    m->wordTutorial = t.idle;
    m->subjectTutorial_Level_2 = t.subject;
    m->shuffleTutorial_Level_3 = t.shuffle;
    m->helpTutorial1_Level_6 = t.topHelp;
    m->helpTutorial2_Level_9 = t.bottomHelp;
    m->shopButtonTutorial_Level23 = t.shop;
    m->wordsPotTutorial = t.wordsPot;
    m->instagramTutorial_Level_11 = t.instagram;
    m->stackBoardController = p.game.boards.stack;
    m->levelHolder = &world.levelHolder;
    m->waitPanel = t.waitPanel;
    m->gameplayRemote = &world.config.gameplay;
    const ButtonManager* buttons = p.managers.buttons;
    // Asked when the manager needs it, so the answer reflects the screens registered by then and
    // not those present during wiring.
    m->shopReachable = [buttons] { return buttons->HasScreen(MenuEnum::shop); };
    // Collects the objects of all tutorials: the guided ones, the idle hint, then the seven
    // call-outs. With three guided tutorials, for example, the list would hold eleven. A new
    // tutorial has to be added here to be in either manager's list.
    for (WordTutorial* w : t.guided) m->tutorialObjects.push_back(&w->gameObject());
    m->tutorialObjects.push_back(&t.idle->gameObject());
    for (SubjectTutorial* s :
         {t.subject, t.shuffle, t.topHelp, t.bottomHelp, t.shop, t.wordsPot, t.instagram})
        m->tutorialObjects.push_back(&s->gameObject());
    // Takes the place of the words-pot holder, which WireWordsPot sets only when the board has no
    // tutorial manager. The board ends up with this manager whichever of the two runs first.
    p.game.boards.stack->tutorialManager = m;

    TutorialManagerDaily* d = t.daily;
    // Must follow the pushes above, since objects added afterwards would not reach the daily
    // manager's copy.
    d->tutorialObjects = m->tutorialObjects;
    d->WordFoundedEvent = &e.wordFounded;
    d->CreateStackBoardEvent = &e.createStackBoard;
    d->ShowWordHelpEvent = &e.showWordHelp;
    d->wordTutorial = t.idle;
    d->stackBoardController = p.game.boards.stack;
    d->levelHolder = &world.levelHolder;
    d->dailyGameRemote = &world.config.dailyGame;
}

void WireCallOuts(MainSceneParts& p, GameWorld& world) {
    TutorialParts& t = p.tutorials;
    t.subject->target = &p.game.topPanel->levelSubjectTect->gameObject().rect();
    t.subject->ringMaxWidth = 440.f;
    // Hint buttons are picked by position: 0 for the shuffle call-out, 1 for the top help, 2 for
    // the bottom help. Reordering them in the hint bar would make the rings land on the wrong
    // controls.
    t.shuffle->target = &p.hints.buttons[0].button->gameObject().rect();
    t.topHelp->target = &p.hints.buttons[1].button->gameObject().rect();
    t.bottomHelp->target = &p.hints.buttons[2].button->gameObject().rect();
    t.shop->target = &p.coins.button.object->rect();
    t.instagram->target = &p.services.sharePress->gameObject().rect();
    // Must keep the order of closeButtons, as the loop pairs them by index: closeButtons[1] closes
    // the shuffle call-out. There may be no more close buttons than the seven entries here.
    SubjectTutorial* callOuts[] = {t.subject, t.shuffle,  t.topHelp,  t.bottomHelp,
                                   t.shop,    t.wordsPot, t.instagram};
    for (std::size_t i = 0; i < t.closeButtons.size(); ++i) {
        SubjectTutorial* callOut = callOuts[i];
        Presses::Click(world.audioService, t.closeButtons[i], [callOut] { callOut->Close(); });
    }
    for (TutorialCharacterManager* c : t.characters) c->gameplayRemote = &world.config.gameplay;
    for (ThemeTint* tint : t.tints) tint->Follow(world.uiColor, world.events.colorThemeChanged);
}

}  // namespace

void WireTutorials(MainSceneParts& p, GameWorld& world) {
    WireManager(p, world);
    WireCallOuts(p, world);
}

}  // namespace tilefall
