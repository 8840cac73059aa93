/*
 * Plays words on a running headless game through drags, then taps the pot button; each input is
 * followed by a stretch of game time, so the next step meets the board that the last one left
 * behind.
 */
#include "app/WordsPotShot.h"

#include "app/HeadlessGame.h"
#include "app/PotWordFinder.h"
#include "board/BoardWordsPot.h"
#include "board/StackBoardController.h"
#include "board/VisibleWord.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "play/HelpButtonManager.h"
#include "play/WordsPotHolder.h"

namespace tilefall {

void WordsPotShot::SwitchPotOn() {
    auto& prefs = engine::Preferences::Current();
    prefs.SetBool(WordsPotHolder::kEnabledKey, true);
    prefs.SetBool(HelpButtonManager::kWordsPotKey, true);
}

bool WordsPotShot::Open(HeadlessGame& game, int potWords) {
    // The board is searched anew on each pass, since a drag can change what is left to find; a
    // missing board or pot, or no word found, ends the loop early and the button is still tried.
    for (int i = 0; i < potWords; ++i) {
        StackBoardController* board = game.Board();
        if (!board || !board->wordsPotHolder) break;
        const std::vector<PotWordOnBoard> found = PotWordFinder::Find(*board, *board->wordsPotHolder);
        if (found.empty()) break;
        VisibleWord drag;
        drag.visibleCells = found.front().cells;
        game.Drag(drag);
        game.RunFor(1.2);  // the letters fly in and the gauge runs
    }
    engine::GameObject* button = game.Find("PotButton");
    if (!button || !button->activeInHierarchy()) return false;
    game.Tap(button);
    game.RunFor(0.8);
    return true;
}

}  // namespace tilefall
