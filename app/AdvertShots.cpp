/*
 * Brings a test advert onto a headless game's screen and closes those that show. Both jobs advance
 * the simulated clock until the network or the card reaches the state wanted, with a time limit on
 * each wait.
 */
#include "app/AdvertShots.h"

#include "app/GameWorld.h"
#include "app/HeadlessGame.h"
#include "engine/GameObject.h"
#include "platform/TestAdNetwork.h"

namespace tilefall {

bool AdvertShots::IsAdvert(const std::string& kind) {
    return kind == "banner" || kind == "interstitial" || kind == "rewarded";
}

bool AdvertShots::Show(HeadlessGame& game, const std::string& kind) {
    GameWorld& world = game.world();
    world.adMobNetwork.SetMode(platform::AdFillMode::fill);
    world.vessaAdNetwork.SetMode(platform::AdFillMode::fill);
    platform::TestAdNetwork& network = world.adMobNetwork;
    if (kind == "banner") {
        world.adverts.ShowAd_Banner();
        game.RunUntil([&] { return network.BannerVisible(); }, 10);
        game.RunFor(0.3);
        // The wait's own result is ignored; what counts is whether the banner is still up 0.3
        // seconds later.
        return network.BannerVisible();
    }
    // Every kind but "rewarded" ends here as an interstitial, so ask IsAdvert first.
    const platform::AdFormat format =
        kind == "rewarded" ? platform::AdFormat::rewarded : platform::AdFormat::interstitial;
    // The first network loads on its five-second reload.
    game.RunUntil([&] { return network.IsReady(format); }, 15);
    if (format == platform::AdFormat::rewarded)
        world.adverts.ShowRewarded("none", {});
    else
        world.adverts.ShowAd_InterstitialAd();
    game.RunFor(1.2);
    return network.Showing() == format;
}

bool AdvertShots::CloseShown(HeadlessGame& game) {
    engine::GameObject* card = game.Find("TestAdvertCard");
    engine::GameObject* close = game.Find("AdvertClose");
    if (!card || !close) return true;
    game.RunFor(0.1);
    for (int shown = 0; card->activeInHierarchy(); ++shown) {
        // Closing one advert may uncover another: up to four are closed, and a fifth gives false.
        if (shown > 3 || !game.RunUntil([&] { return close->activeInHierarchy(); }, 30)) return false;
        game.Tap(close);
        game.RunFor(0.2);
    }
    return true;
}

}  // namespace tilefall
