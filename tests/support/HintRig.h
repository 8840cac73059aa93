#pragma once
// A stack board with the hint buttons and the coin counter in one headless scene, on the
// simulated clock. The top board is a stand-in that reveals letters while it has hidden ones.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/StackBoardRig.h"
#include "core/config/RemoteConfigRegistry.h"
#include "tests/support/CoinRig.h"
#include "tests/support/ServiceSlots.h"

namespace engine {
class Preferences;
}

namespace tilefall {
class HelpButtonManager;
class HelpButtonEnable;
class ShopManager;
}  // namespace tilefall

namespace tilefall::test {

class HintRig {
  public:
    static constexpr std::uint32_t kBoardSeed = 1;

    // A level with these words, the normal level counter at `level`.
    explicit HintRig(std::vector<std::string> words = {"CAT", "DOG", "SUN"}, int level = 12,
                     std::shared_ptr<engine::Preferences> prefs = nullptr);
    ~HintRig();

    // Builds the board like a level start and shows the words; the hint manager is active.
    void StartLevel();
    void Step(int frames = 1);

    int coins() const;
    int stock(int hint) const;
    bool countBadgeShown(int hint) const;
    bool priceBadgeShown(int hint) const;

    ServiceSlots slots;  // first: every service slot at its default before and after
    RemoteConfigRegistry config;
    std::unique_ptr<StackBoardRig> board;
    CoinCounter counter;
    HelpButtonManager* hints = nullptr;
    ShopManager* shop = nullptr;
    std::array<engine::Text*, 3> countTexts{};
    std::array<engine::Text*, 3> priceTexts{};
    int levelCurrent = 12;
    int levelLast = 12;
    int shopOpened = 0;
    // Letters the stand-in top board can still reveal; each reveal raises the used event.
    int topHiddenLetters = 5;
    int topGuideRequests = 0;

  private:
    void OnTopGuideData(const EventArgs& args);
};

}  // namespace tilefall::test
