#pragma once
// The tournament's pieces of the main scene: the main menu's button, the alert, start and reward
// dialogs, the ranking page with its info and nickname dialogs, and the in-game counter.
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace tilefall {

class ThemeTint;
class TournamentAlertManager;
class TournamentButtonManager;
class TournamentInfoDialogManager;
class TournamentList;
class TournamentListItem;
class TournamentListeners;
class TournamentManager;
class TournamentMoveAnimSpritesPool;
class TournamentNameDialogManager;
class TournamentPageLayoutManager;
class TournamentPointsManager;
class TournamentRewardDialogManager;
class TournamentStartDialogManager;

struct TournamentParts {
    TournamentButtonManager* button = nullptr;
    engine::GameObject* alert = nullptr;
    TournamentAlertManager* alertManager = nullptr;
    engine::Button* alertOk = nullptr;
    engine::GameObject* start = nullptr;
    TournamentStartDialogManager* startManager = nullptr;
    engine::Button* startLevel = nullptr;
    engine::Button* startClose = nullptr;
    engine::GameObject* reward = nullptr;
    TournamentRewardDialogManager* rewardManager = nullptr;
    engine::Button* collect = nullptr;
    engine::GameObject* page = nullptr;
    TournamentManager* pageManager = nullptr;
    TournamentPageLayoutManager* pageLayout = nullptr;
    TournamentList* list = nullptr;
    std::vector<engine::Button*> rowButtons;  // one per row of list->items
    engine::Button* infoButton = nullptr;
    TournamentInfoDialogManager* info = nullptr;
    engine::Button* infoClose = nullptr;
    engine::Button* infoScrim = nullptr;
    TournamentNameDialogManager* name = nullptr;
    engine::Button* nameOk = nullptr;
    engine::Button* nameClose = nullptr;
    engine::Button* namePrevious = nullptr;
    engine::Button* nameNext = nullptr;
    TournamentPointsManager* counter = nullptr;
    TournamentListeners* listeners = nullptr;
    TournamentMoveAnimSpritesPool* stars = nullptr;
    std::vector<ThemeTint*> tints;
};

}  // namespace tilefall
