/*
 * Passes the same parts and world through every feature's wiring function, one after another in a
 * fixed order.
 */
#include "app/MainSceneWiring.h"

namespace tilefall {

// The parts are a local of BuildMainScene, so what must outlive this call has to be copied into
// components, not kept as a pointer into parts.
void WireMainScene(MainSceneParts& parts, GameWorld& world) {
    WireMenus(parts, world);
    WireMainMenu(parts, world);
    WireSettings(parts, world);
    WireMotion(parts, world);
    WireLevelFlow(parts, world);
    WireBoards(parts, world);
    WireMissingWord(parts, world);
    WireHints(parts, world);
    WireWordsPot(parts, world);
    WireCoins(parts, world);
    WireDailyReward(parts, world);
    WireInvite(parts, world);
    WireRewards(parts, world);
    WireToasts(parts, world);
    WireTutorials(parts, world);
    WireSafeArea(parts, world);
    WireDailyGame(parts, world);
    WireLevelList(parts, world);
    WireLanguageMenu(parts, world);
    WireTournament(parts, world);
    WireAdverts(parts, world);
    WireAnalytics(parts, world);
    WireRateUs(parts, world);
    WireVideoPlayer(parts, world);
    WireShop(parts, world);
    WireNotifications(parts, world);
    WireSharing(parts, world);
    // A new feature's call goes above this one, so its tints are registered before the theme is
    // wired.
    WireBackgrounds(parts, world);
}

}  // namespace tilefall
