/*
 * Counts app starts in the preferences and offers queued pop-ups when the menu becomes active.
 * Enabling starts a pass that waits a second, then walks the queue in order and opens the menu of
 * the first entry whose registered test holds. Checked entries are skipped, so later enablings
 * work further down the queue until isAllDone stops new passes.
 */
#include "shell/MainMenu.h"

#include <limits>

#include "engine/Preferences.h"
#include "platform/Analytics.h"
#include "shell/ButtonManager.h"

namespace tilefall {

// The kind's number is the index, so checks_ needs more places than the highest kind: 10 for
// tournamentReward = 9.
void MainMenu::SetPopUpCheck(PopUpEnum kind, std::function<bool()> check) {
    checks_[static_cast<std::size_t>(kind)] = std::move(check);
}

int MainMenu::appOpen_counter() {
    return engine::Preferences::Current().GetInt("appOpen_counter", 0);
}
void MainMenu::appOpen_counter(int value) {
    engine::Preferences::Current().SetInt("appOpen_counter", value);
}

MenuEnum MainMenu::PopUpMenu(PopUpEnum kind) {
    switch (kind) {
        case PopUpEnum::dailyReward:
            return MenuEnum::dailyReward;
        case PopUpEnum::pushReward:
        case PopUpEnum::inviteReward:
            return MenuEnum::pushReward;
        case PopUpEnum::specialPackage:
            return MenuEnum::specialPackage;
        case PopUpEnum::languageMenu:
            return MenuEnum::language;
        case PopUpEnum::themeOffer:
            return MenuEnum::themeOffer;
        case PopUpEnum::newTournament:
            return MenuEnum::newTournamentAlert;
        case PopUpEnum::tournamentReward:
            return MenuEnum::tournamentReward;
        case PopUpEnum::none:
        case PopUpEnum::inviteCode:
            return MenuEnum::main;
    }
    return MenuEnum::main;
}

void MainMenu::Start() {
    const int opened = appOpen_counter();
    appOpen_counter(opened == std::numeric_limits<int>::max() ? opened : opened + 1);  // saturates
}

void MainMenu::OnEnable() {
    if (!isAllDone) StartRoutine(PopUpPass());
    if (analytics) analytics->LogDesignEvent("Scene_MainMenu", "Scene_MainMenu");
}

bool MainMenu::Check(PopUpEnum kind) const {
    // PopUpMenu has only main for these two kinds, so they never pass, even with a test set.
    if (kind == PopUpEnum::none || kind == PopUpEnum::inviteCode) return false;
    const auto& check = checks_[static_cast<std::size_t>(kind)];
    return check && check();
}

engine::Routine MainMenu::PopUpPass() {
    co_await engine::Wait(1.0);
    for (PopUpClass& entry : popUp_List) {
        if (entry.isChecked) continue;
        // Marked before the test, so an entry whose test fails now is not tried again in a later
        // pass.
        entry.isChecked = true;
        if (Check(entry.condition)) {
            if (buttonManager_script) buttonManager_script->SetNextMenu(PopUpMenu(entry.condition));
            break;
        }
    }
    // With three entries and the second one shown, the third is still unchecked: isAllDone ends
    // false and the next enabling starts there. An empty queue ends true.
    isAllDone = true;
    for (const PopUpClass& entry : popUp_List)
        if (!entry.isChecked) isAllDone = false;
}

}  // namespace tilefall
