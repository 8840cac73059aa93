/*
 * Builds the main scene in one pass: the managers first, then a canvas filled back to front, then
 * the wiring that connects it all. Each builder returns or fills its part of one MainSceneParts,
 * and later builders take their parent objects from parts filled earlier, so the call order sets
 * both what is drawn in front and what is available. The two lookups at the top let other code
 * find a bar button without knowing which builder made it.
 */
#include "app/MainScene.h"

#include "app/BarLayering.h"
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/MainSceneWiring.h"
#include "app/PoolWarmer.h"
#include "app/SceneCommon.h"
#include "app/TournamentArt.h"
#include "app/TournamentPageArt.h"
#include "core/TextSizeApplier.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shell/BackMenu.h"
#include "shell/BasicButtons.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"
#include "shell/StartUp.h"

namespace tilefall {

namespace {

// The two BasicButtons sit on the same object, so only the fields openSetting and goBack tell them
// apart.
ManagerParts BuildManagers(engine::Scene& s) {
    ManagerParts m;
    engine::GameObject* managers = s.CreateObject("Managers");
    m.buttons = managers->AddComponent<ButtonManager>();
    m.start = managers->AddComponent<StartManager>();
    m.startUp = managers->AddComponent<StartUp>();
    m.back = managers->AddComponent<BackMenu>();
    m.openSetting = managers->AddComponent<BasicButtons>();
    m.goBack = managers->AddComponent<BasicButtons>();
    m.poolWarmer = managers->AddComponent<PoolWarmer>();
    m.textSize = managers->AddComponent<TextSizeApplier>();
    return m;
}

}  // namespace

// The pointers lead into this MainSceneParts and its vectors, so they hold only while it lives and
// no button is added to those vectors.
std::vector<const BarButtonParts*> MainSceneParts::BarButtons() const {
    std::vector<const BarButtonParts*> all;
    for (const BarButtonParts& b : hints.buttons) all.push_back(&b);
    all.push_back(&wordsPot.button);
    all.push_back(&services.share);
    for (const BarButtonParts& b : bar.buttons) all.push_back(&b);
    all.push_back(&mainMenu.nameTiles);
    all.push_back(&coins.button);
    return all;
}

// Gathers the list anew on each call and returns the first match in its order, or null when no
// button has that value, so callers must check.
const BarButtonParts* MainSceneParts::Bar(buttonEnum which) const {
    for (const BarButtonParts* b : BarButtons())
        if (b->which == which) return b;
    return nullptr;
}

void BuildMainScene(engine::Scene& s, GameWorld& world) {
    MainSceneParts parts;
    parts.managers = BuildManagers(s);

    // The canvas, back to front.
    engine::GameObject* canvas = s.CreateObject("Canvas");
    canvas->rect().Stretch();
    parts.backgrounds = BackgroundArt::BuildHolder(s, canvas);
    parts.game = GameScreenArt::BuildGameScreen(s, canvas, world);
    parts.missingWord = MissingWordArt::Build(s, parts.game.object, world);
    parts.hints = HintBarArt::BuildHintBar(s, parts.game.object, world);
    // Hangs under the hint bar, which therefore has to be built first.
    parts.wordsPot = WordsPotArt::BuildButton(s, parts.hints.object, world);
    parts.services = ServicesArt::Build(s, parts.hints.object, world);
    parts.praise = ToastArt::BuildPraiseToast(s, parts.game.object, world);
    parts.tutorials = TutorialArt::BuildTutorials(s, parts.game.object, world);
    parts.afterGame = GameScreenArt::BuildAfterGame(s, parts.game.object, world);
    parts.rewards = RewardBarArt::BuildRewardBars(s, parts.afterGame.card, parts.afterGame.object, world);
    // Adds to the wordsPot parts begun with the button. Coming after the level-end screen, the
    // menu is a later child of the game screen.
    WordsPotArt::BuildMenu(s, parts.game.object, world, parts.wordsPot);
    parts.mainMenu = MainMenuArt::BuildMainMenu(s, canvas, world);
    parts.daily.button = DailyGameArt::BuildButton(s, parts.mainMenu.object, world);
    // Daily parts are filled field by field, because assigning the whole struct later would drop
    // the tints collected here.
    parts.daily.picture = DailyGameArt::BuildPicture(s, parts.game, world, parts.daily.tints);
    parts.daily.wheel = DailyGameArt::BuildWheel(s, canvas, world);
    parts.daily.unlock = DailyGameArt::BuildUnlockDialog(s, canvas, world);
    TournamentArt::BuildCounter(s, parts.game.object, world, parts.tournament);
    TournamentArt::BuildButton(s, parts.mainMenu.object, world, parts.tournament);
    TournamentPageArt::BuildPage(s, canvas, world, parts.tournament);
    TournamentArt::BuildDialogs(s, canvas, world, parts.tournament);
    parts.setting = MainMenuArt::BuildSettings(s, canvas, world);
    BackgroundArt::BuildMenu(s, canvas, world, parts.backgrounds);
    parts.dailyReward = DailyRewardArt::Build(s, canvas, world);
    parts.levels = LevelListArt::Build(s, canvas, world);
    parts.language = LanguageMenuArt::Build(s, canvas, world);
    parts.rateUs = RateUsArt::Build(s, canvas, world);
    parts.shop = ShopArt::Build(s, canvas, world);
    parts.invite = InviteArt::Build(s, canvas, world);
    parts.bar = MainMenuArt::BuildBarButtons(s, canvas, world);
    // Coins, toast, safe area, video and adverts are still at their defaults here, so this step
    // can count only on the parts built above.
    BarLayering::LowerMainMenuButtons(s, parts);
    parts.coins = CoinArt::BuildCoinCounter(s, canvas, world);
    // Built apart from the rest of the shop so that it comes after the bar buttons and the coin
    // counter.
    ShopArt::BuildConfirmCard(s, canvas, world, parts.shop);
    parts.toast = ToastArt::BuildMessageToast(s, canvas, world);
    parts.safeArea = SafeAreaArt::BuildPanel(s, canvas);
    parts.videoPlayer = VideoPlayerArt::Build(s, canvas, world);
    parts.adverts = AdvertArt::Build(s, canvas, world);
    // Must follow the assignment above, which replaces the whole struct and would reset this field
    // to its default. It also needs the daily reward built, since its advert pointer is
    // dereferenced.
    parts.adverts.dailyRewardWatch =
        AdvertArt::BuildWaitMask(s, &parts.dailyReward.advert->gameObject(), 580, 120);

    WireMainScene(parts, world);
    SceneCommon::BuildAudioService(s, world);
}

}  // namespace tilefall
