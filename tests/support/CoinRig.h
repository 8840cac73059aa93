#pragma once
// A coin counter in a headless scene: the counter text, its background box, the coin icon and
// the coin-fly object, wired like the game's top bar, with a fresh in-memory preferences store.
#include <memory>

#include "core/config/HelpButton_RemoteConfigData.h"
#include "engine/Engine.h"
#include "tests/support/ServiceSlots.h"

namespace engine {
class GameObject;
class Preferences;
class Scene;
class Text;
}  // namespace engine

namespace tilefall {
class CoinInfo;
class CoinSplash;
}  // namespace tilefall

namespace tilefall::test {

// The counter's objects, built under `parent` in `scene`.
struct CoinCounter {
    CoinInfo* coins = nullptr;
    CoinSplash* splash = nullptr;
    engine::Text* counterText = nullptr;
    engine::Text* splashText = nullptr;
    engine::GameObject* box = nullptr;
    engine::GameObject* icon = nullptr;
};
CoinCounter BuildCoinCounter(engine::Scene& scene, HelpButton_RemoteConfigData* group,
                             engine::GameObject* parent = nullptr);
// Small test values: coinStart coins, one free use of each hint, prices 20 / 40 / 30.
HelpButton_Remote TestHelpButtonValues(int coinStart = 250);

struct CoinRig {
    // `prefs` replaces the process-wide store (a fresh in-memory one when null).
    explicit CoinRig(std::shared_ptr<engine::Preferences> prefs = nullptr, int coinStart = 250);
    ~CoinRig();

    // Builds the counter (it starts in the next frame).
    CoinInfo& AddCounter(engine::GameObject* parent = nullptr);
    void Step(int frames = 1) { engine.StepFrames(frames); }

    ServiceSlots slots;  // first: every service slot at its default before and after
    HelpButton_RemoteConfigData helpButton{"HelpButton", "helpbutton_config"};
    engine::Engine engine;
    CoinInfo* coins = nullptr;
    CoinSplash* splash = nullptr;
    engine::Text* counterText = nullptr;
    engine::Text* splashText = nullptr;
    engine::GameObject* box = nullptr;
    engine::GameObject* icon = nullptr;
};

}  // namespace tilefall::test
