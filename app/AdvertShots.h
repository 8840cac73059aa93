#pragma once
// For `tilefall shot --advert banner|interstitial|rewarded` and `tilefall autoplay`: a test
// advert on top of the screen reached, and closing the adverts that show.
#include <string>

namespace tilefall {

class HeadlessGame;

class AdvertShots {
  public:
    static bool IsAdvert(const std::string& kind);
    // Both test networks fill; the advert of `kind` is loaded and shown over the current screen.
    // False when it did not show.
    static bool Show(HeadlessGame& game, const std::string& kind);
    // Waits for each full-screen advert's close button and presses it; false when one could not
    // be closed.
    static bool CloseShown(HeadlessGame& game);
};

}  // namespace tilefall
