/*
 * Wires the hint buttons, a coin counter and a shop to a real stack board, all in the scene of the
 * board's engine. The constructor loads the built-in configuration and connects the events, but
 * the hint bar stays inactive until StartLevel has built the board. From then on Step drives the
 * frames, and OnTopGuideData answers for the top board.
 */
#include "tests/support/HintRig.h"

#include "board/StackBoardController.h"
#include "board/VisibleWord.h"
#include "economy/CoinInfo.h"
#include "economy/ShopManager.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferences.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "play/HelpButtonManager.h"

namespace tilefall::test {

HintRig::HintRig(std::vector<std::string> words, int level, std::shared_ptr<engine::Preferences> prefs)
    : levelCurrent(level), levelLast(level) {
    // Installed before the configuration, the board and the shop exist, so that whatever they load
    // comes from this store. Passing one in lets a test start from saved values.
    engine::Preferences::SetCurrent(prefs ? std::move(prefs) : std::make_shared<engine::MemoryPreferences>());
    config.LoadBuiltIns();
    config.helpButton.SetData(TestHelpButtonValues());
    board = std::make_unique<StackBoardRig>(MGrid::BoardRect{1000.f, 800.f}, &config.gameplay, level);
    board->SetLevel(words, words);
    Events& e = board->events();
    e.topBoardGuideData.RegisterListener(GameEvent::Listener::Make<&HintRig::OnTopGuideData>(this));

    engine::Scene& scene = board->engine().scenes().GetActiveScene();
    counter = BuildCoinCounter(scene, &config.helpButton);
    engine::GameObject* bar = scene.CreateObject("HintBar");
    // Kept off while its components are added and their pointers filled in, so the manager first
    // becomes active with everything connected.
    bar->SetActive(false);
    for (int i = 0; i < 3; i++) {
        engine::GameObject* countBadge = scene.CreateObject("CountBadge" + std::to_string(i), bar);
        countTexts[i] = scene.CreateObject("Count", countBadge)->AddComponent<engine::Text>();
        engine::GameObject* priceBadge = scene.CreateObject("PriceBadge" + std::to_string(i), bar);
        priceTexts[i] = scene.CreateObject("Price", priceBadge)->AddComponent<engine::Text>();
    }
    hints = bar->AddComponent<HelpButtonManager>();
    hints->coinInfo_script = counter.coins;
    hints->openShop = [this] { ++shopOpened; };
    for (int i = 0; i < 3; i++) {
        hints->countText[i] = countTexts[i];
        hints->coinText[i] = priceTexts[i];
    }
    hints->helpButton_data = &config.helpButton;
    hints->gameplay_data = &config.gameplay;
    hints->levelNumCurrent = [this] { return levelCurrent; };
    hints->levelNumLast = [this] { return levelLast; };
    hints->topHelp_used_Event = &e.topBoardGuideUsed;
    hints->bottomHelp_used_Event = &e.stackBoardGuideUsed;
    hints->shuffleEvent = &e.shuffle;
    hints->topHelpEvent = &e.topBoardGuide;
    hints->bottomHelpEvent = &e.stackBoardGuide;
    hints->enableInstagramBtn_Event = &e.enableInstagramBtn;
    hints->EnableWordsPot_Event = &e.enableWordsPot;
    hints->shuffle_used_Event = &e.shuffleUsed;
    hints->shuffleAvailable_Event = &e.shuffleAvailable;

    shop = scene.CreateObject("Shop")->AddComponent<ShopManager>();
    shop->coinInfo_script = counter.coins;
    shop->helpButtonManager_script = hints;
}

HintRig::~HintRig() {
    if (board)
        board->events().topBoardGuideData.UnRegisterListener(
            GameEvent::Listener::Make<&HintRig::OnTopGuideData>(this));
    // The components hold pointers and lambdas into the rig, so the board and its scene go here,
    // while the other members are still alive.
    board.reset();
}

void HintRig::StartLevel() {
    hints->FirstTimeCheck();
    board->Step();
    // The same board every run, as the game seeds the level in progress from its seed term.
    board->random().setState(kBoardSeed);
    // The random state is set right before this, so draws made in the earlier frame cannot shift
    // the layout.
    board->BuildLikeLevelStart();
    board->ShowWords();
    hints->gameObject().SetActive(true);
    board->Step(2);
}

void HintRig::Step(int frames) {
    board->Step(frames);
}

void HintRig::OnTopGuideData(const EventArgs& args) {
    ++topGuideRequests;
    const auto* visible = GameEvent::Arg<const std::vector<VisibleWord>*>(args, 0);
    // Every request is counted, but one without visible words reveals nothing. With 5 hidden
    // letters, five good requests each raise the used event and a sixth only adds to the count.
    if (!visible || !*visible || (*visible)->empty() || topHiddenLetters <= 0) return;
    --topHiddenLetters;
    board->events().topBoardGuideUsed.Raise();
}

int HintRig::coins() const {
    return counter.coins->coin_value;
}
int HintRig::stock(int hint) const {
    return hints->Stock(hint);
}
bool HintRig::countBadgeShown(int hint) const {
    return countTexts[hint]->gameObject().parent()->activeSelf();
}
bool HintRig::priceBadgeShown(int hint) const {
    return priceTexts[hint]->gameObject().parent()->activeSelf();
}

}  // namespace tilefall::test
