/*
 * Puts the headless game into a chosen tournament state so that a picture can be taken of it.
 * WriteRemoteConfig writes a configuration whose window suits the menu, and Show then moves the
 * game to that menu and, on request, opens a dialog. Show returns false when the menu or dialog
 * could not be reached.
 */
#include "app/TournamentShots.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "core/StoredDate.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "shell/ButtonManager.h"
#include "tournament/TournamentInfoDialogManager.h"
#include "tournament/TournamentList.h"
#include "tournament/TournamentListItem.h"

namespace tilefall {

// Show treats a name it does not recognise as the prize dialog, so names should pass this test
// first.
bool TournamentShots::IsTournamentMenu(const std::string& menu) {
    return menu == "tournament" || menu == "tournamentStart" || menu == "newTournamentAlert" ||
           menu == "tournamentReward";
}

// With 120 minutes' duration, a start one hour ago leaves an hour to run, and a start three hours
// ago means it ended an hour ago. The folder must exist, as ofstream creates none.
std::string TournamentShots::WriteRemoteConfig(const std::string& menu, const std::string& folder) {
    // The prize needs a tournament that has ended; the others one that runs.
    const DateTime start = DateTime::Now().AddHours(menu == "tournamentReward" ? -3 : -1);
    nlohmann::json doc;
    doc["tournament_config"] = {{"startDateTime", StoredDate::Write(start)}, {"durationInMinutes", 120}};
    const std::string path = (std::filesystem::path(folder) / "tournament-remote.json").string();
    // The temporary stream closes at the end of this statement, so the file is written out before
    // its path is returned.
    std::ofstream(path) << doc.dump();
    return path;
}

bool TournamentShots::Show(HeadlessGame& game, const std::string& menu, const std::string& dialog) {
    StarTournamentDataSource& ds = game.world().tournament;
    ButtonManager* buttons = game.Buttons();
    if (!buttons) return false;
    if (menu == "newTournamentAlert") {
        // The main menu's pop-up queue offers it by itself.
        return game.RunUntil([&] { return game.InMenu(MenuEnum::newTournamentAlert); }, 3) &&
               (game.RunFor(0.8), true);
    }
    if (menu == "tournament" || menu == "tournamentReward") {
        ds.FirstTime(false);
        // A joined player, somewhere in the field (or first, for the prize).
        ds.myPoints(menu == "tournamentReward" ? 400 : 45);
    }
    const MenuEnum target = menu == "tournament"        ? MenuEnum::tournament
                            : menu == "tournamentStart" ? MenuEnum::tournamentStart
                                                        : MenuEnum::tournamentReward;
    // Going through the main menu first gives the target the same starting point whatever was open
    // before.
    buttons->SetNextMenu(MenuEnum::main);
    buttons->SetNextMenu(target);
    // The ranking's move runs its course (six seconds) before the picture.
    game.RunFor(target == MenuEnum::tournament ? ds.movementDuration + 1.0 : 1.0);
    if (!game.InMenu(target)) return false;
    if (dialog == "info") {
        engine::GameObject* info = game.Find("TournamentInfo");
        if (!info) return false;
        info->GetComponent<TournamentInfoDialogManager>()->ShowDialog();
    } else if (dialog == "name") {
        engine::GameObject* page = game.Find("TournamentPage");
        auto* list = page ? page->GetComponentInChildren<TournamentList>() : nullptr;
        if (!list || !list->myItem) return false;
        // A click on the player's own row leads to the name dialog. The text is only queued here;
        // the half second run below lets the game take it in.
        list->myItem->OnClick();
        game.engine().input().QueueText("Ace");
    }
    game.RunFor(0.5);
    return true;
}

}  // namespace tilefall
