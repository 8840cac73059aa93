/*
 * Builds a coin counter for tests and connects its parts. CoinRig's constructor installs a
 * preferences store and fills the remote group, and AddCounter() then builds the objects in the
 * active scene and copies their pointers into the rig. The counter starts in the next frame, so
 * step once before reading its text.
 */
#include "tests/support/CoinRig.h"

#include "economy/CoinInfo.h"
#include "economy/CoinSplash.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferences.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace tilefall::test {

HelpButton_Remote TestHelpButtonValues(int coinStart) {
    HelpButton_Remote values;
    values.coin_start = coinStart;
    values.shuffle_Count = 1;
    values.topHelp_Count = 1;
    values.bottomHelp_Count = 1;
    // Three different prices, so a test can tell from the amount spent which hint was bought.
    values.shuffle_Coin = 20;
    values.topHelp_Coin = 40;
    values.bottomHelp_Coin = 30;
    return values;
}

CoinCounter BuildCoinCounter(engine::Scene& scene, HelpButton_RemoteConfigData* group,
                             engine::GameObject* parent) {
    CoinCounter c;
    engine::GameObject* root = scene.CreateObject("CoinCounter", parent);
    c.box = scene.CreateObject("Box", root);
    c.box->rect().SetSizeDelta({260.f, 110.f});
    c.counterText = scene.CreateObject("Text", c.box)->AddComponent<engine::Text>();
    c.icon = scene.CreateObject("Icon", root);
    c.icon->rect().SetAnchoredPosition({400.f, 900.f});

    engine::GameObject* fly = scene.CreateObject("CoinSplash", root);
    scene.CreateObject("Sparkle", fly);
    c.splashText = scene.CreateObject("Amount", fly)->AddComponent<engine::Text>();
    // Switched off before CoinSplash is added, so the fly effect is hidden until something
    // activates it.
    fly->SetActive(false);
    c.splash = fly->AddComponent<CoinSplash>();

    c.coins = root->AddComponent<CoinInfo>();
    c.coins->coinSplash_script = c.splash;
    c.coins->coin_text = c.counterText;
    c.coins->coinImgae_transform = c.icon;
    c.coins->coinBackground_rect = c.box;
    c.coins->helpButton_data = group;
    // The counter and the splash point at each other, so this link has to wait until both exist.
    c.splash->coinInfo_script = c.coins;
    return c;
}

CoinRig::CoinRig(std::shared_ptr<engine::Preferences> prefs, int coinStart) {
    engine::Preferences::SetCurrent(prefs ? std::move(prefs) : std::make_shared<engine::MemoryPreferences>());
    // The start amount is in the group before a counter is built to read it.
    helpButton.SetData(TestHelpButtonValues(coinStart));
}

CoinRig::~CoinRig() = default;

// A second call adds another counter and points the rig's members at it; the earlier one stays in
// the scene.
CoinInfo& CoinRig::AddCounter(engine::GameObject* parent) {
    CoinCounter c = BuildCoinCounter(engine.scenes().GetActiveScene(), &helpButton, parent);
    coins = c.coins;
    splash = c.splash;
    counterText = c.counterText;
    splashText = c.splashText;
    box = c.box;
    icon = c.icon;
    return *coins;
}

}  // namespace tilefall::test
