#include "app/EconomyArt.h"

#include <string>

#include "app/BoardAudioBridge.h"
#include "app/EconomyStart.h"
#include "app/GameWorld.h"
#include "app/MainSceneParts.h"
#include "app/Ui.h"
#include "core/config/RemoteConfigRegistry.h"
#include "economy/CoinInfo.h"
#include "economy/CoinSplash.h"
#include "economy/ShopManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "play/AfterGame.h"
#include "play/HelpButtonEnable.h"
#include "play/HelpButtonManager.h"
#include "play/ProgressBar.h"
#include "shell/BackgroundFadeController.h"
#include "shell/BackgroundManager.h"
#include "shell/ButtonManager.h"
#include "shell/StartManager.h"

namespace tilefall {

namespace {

constexpr engine::Color kCoinGold = engine::Color::Hex(0xF4C542);
constexpr engine::Color kBadgeInk = engine::Color::Hex(0x1B1B1B);

engine::GameObject* Badge(engine::Scene& s, engine::GameObject* button, const std::string& name, float width,
                          engine::Color color, engine::Text*& text) {
    engine::GameObject* badge = Ui::Centered(s, button, name, 130, 22, width, 56);
    Ui::Paint(badge, color, 28);
    text = Ui::Label(s, badge, "Text", "", 34, kBadgeInk, Ui::kBold);
    return badge;
}

}  // namespace

void EconomyArt::BuildBackgrounds(engine::Scene& s, engine::GameObject* canvas, GameWorld& world,
                                  EconomyParts& e) {
    engine::GameObject* holder = Ui::Fill(s, canvas, "Backgrounds");
    holder->SetSiblingIndex(0);
    e.backgrounds = holder->AddComponent<BackgroundManager>();
    e.backgrounds->backgroundList_object = &world.backgrounds;
    e.backgrounds->background_parent = holder;
    e.backgrounds->backgroundFadeController_script = holder->AddComponent<BackgroundFadeController>();
    e.backgrounds->uiColor = &world.uiColor;
    e.backgrounds->colorEvent = &world.events.colorThemeChanged;
}

void EconomyArt::BuildCoinCounter(engine::Scene& s, engine::GameObject* canvas, GameWorld& world,
                                  EconomyParts& e) {
    engine::GameObject* root = Ui::Box(s, canvas, "CoinCounter", 790, 30, 260, 110);
    engine::GameObject* box = Ui::Box(s, root, "Box", 0, 0, 260, 110);
    e.counterBox = Ui::Paint(box, world.theme.btnMenuColor, 55);
    engine::GameObject* icon = Ui::Centered(s, root, "CoinIcon", 55, 55, 76, 76);
    Ui::Paint(icon, kCoinGold, 38);
    engine::GameObject* number = Ui::Box(s, box, "Number", 96, 0, 150, 110);
    auto* text = Ui::Label(s, number, "Text", "", 46, world.theme.textColor, Ui::kBold);

    engine::GameObject* fly = Ui::Centered(s, canvas, "CoinSplash", 540, 960, 80, 80);
    Ui::Paint(fly, kCoinGold, 40);
    engine::GameObject* sparkle = Ui::Centered(s, fly, "Sparkle", 40, 40, 130, 130);
    Ui::Paint(sparkle, kCoinGold.WithAlpha(0.3f), 65);
    engine::GameObject* amount = Ui::Centered(s, fly, "Amount", 40, -40, 200, 60);
    Ui::Label(s, amount, "Text", "", 44, engine::Color::White(), Ui::kBold);
    auto* splash = fly->AddComponent<CoinSplash>();
    fly->SetActive(false);

    e.coins = root->AddComponent<CoinInfo>();
    e.coins->coinSplash_script = splash;
    e.coins->coin_text = text;
    e.coins->coinImgae_transform = icon;
    e.coins->coinBackground_rect = box;
    e.coins->helpButton_data = &world.config.helpButton;
    splash->coinInfo_script = e.coins;
    e.shop = root->AddComponent<ShopManager>();
    e.shop->coinInfo_script = e.coins;
}

void EconomyArt::BuildHintBar(engine::Scene& s, GameWorld& world, MainSceneParts& parts, EconomyParts& e) {
    engine::GameObject* bar = Ui::Box(s, parts.gamePlayObject, "HintBar", 0, 1700, 1080, 170);
    // Under the level-end screen, which covers the play screen.
    bar->SetSiblingIndex(parts.afterGame->gameObject().GetSiblingIndex());
    e.hints = bar->AddComponent<HelpButtonManager>();
    const char* captions[3] = {"Mix", "A+", "Hint"};
    const HelpEnum kinds[3] = {HelpEnum::shuffle, HelpEnum::top, HelpEnum::bottom};
    for (int i = 0; i < 3; i++) {
        const float x = 180.f + 180.f * static_cast<float>(i);
        engine::GameObject* holder = Ui::Centered(s, bar, std::string("Hint") + captions[i], x, 85, 150, 150);
        engine::GameObject* button = Ui::Fill(s, holder, "Button");
        Ui::Paint(button, world.theme.btnGameColor, 75, true);
        Ui::Label(s, button, "Caption", captions[i], 44, world.theme.letterColor, Ui::kBold);
        HelpButtonManager* hints = e.hints;
        Ui::Clickable(button, [hints, i] { hints->Button_help(i); });
        auto* enable = button->AddComponent<HelpButtonEnable>();
        enable->helpButtonManager_script = e.hints;
        enable->helpConditon = kinds[i];
        engine::Text* count = nullptr;
        engine::Text* price = nullptr;
        Badge(s, button, "CountBadge", 56, world.theme.btnGameColor_selected, count);
        Badge(s, button, "PriceBadge", 96, kCoinGold, price);
        e.hints->countText[static_cast<std::size_t>(i)] = count;
        e.hints->coinText[static_cast<std::size_t>(i)] = price;
    }
}

void EconomyArt::BuildRewardBars(engine::Scene& s, GameWorld& world, MainSceneParts& parts, EconomyParts& e) {
    engine::GameObject* card = parts.afterGame->gameObject().FindChild("Card");
    engine::GameObject* root =
        Ui::Box(s, card ? card : &parts.afterGame->gameObject(), "RewardBars", 90, 880, 900, 300);
    e.bars = root->AddComponent<ProgressBar>();
    e.bars->coinString_localize = "MenuSheet/GiftCoins";
    e.bars->completeString_localize = "MenuSheet/Complete";
    e.bars->uiColor = &world.uiColor;
    struct Row {
        engine::Text* counter;
        engine::Image* fill;
        engine::GameObject* icon;
        engine::Image* iconImage;
    };
    auto buildRow = [&](const std::string& name, float top, engine::Color color) {
        Row r{};
        engine::GameObject* track = Ui::Box(s, root, name + "Track", 150, top + 40, 700, 44);
        // Light track, dark counter: the tile face and letter pair of the theme.
        Ui::Paint(track, world.theme.btnGameColor, 22);
        engine::GameObject* fillObject = Ui::Fill(s, track, "Fill");
        r.fill = Ui::Paint(fillObject, color, 22);
        r.fill->SetType(engine::ImageType::Filled);
        r.fill->SetFillMethod(engine::FillMethod::Horizontal);
        engine::GameObject* counter = Ui::Fill(s, track, "Counter");
        r.counter = Ui::Label(s, counter, "Text", "", 32, world.theme.letterColor, Ui::kBold);
        r.icon = Ui::Centered(s, root, name + "Icon", 70, top + 62, 110, 110);
        r.iconImage = Ui::Paint(r.icon, color, 24);
        return r;
    };
    const Row gift = buildRow("Gift", 0, kCoinGold);
    const Row background = buildRow("Background", 150, world.theme.btnGameColor_selected);
    e.bars->gift_counterText = gift.counter;
    e.bars->gift_progressImage = gift.fill;
    e.bars->gift_transform = gift.icon;
    e.bars->giftImage = gift.iconImage;
    e.bars->background_counterText = background.counter;
    e.bars->background_progressImage = background.fill;
    e.bars->background_transform = background.icon;
    e.bars->backgroundImage = background.iconImage;
    engine::GameObject* amount = Ui::Centered(s, gift.icon, "Amount", 55, 130, 200, 40);
    e.bars->giftAmount_text = Ui::Label(s, amount, "Text", "", 28, world.theme.textColor, Ui::kBold);

    engine::GameObject* screen = &parts.afterGame->gameObject();
    e.bars->rewardMidPos_transfrom = Ui::Centered(s, screen, "RewardMiddle", 540, 860, 10, 10);
    engine::GameObject* halo = Ui::Centered(s, screen, "RewardHalo", 540, 860, 520, 520);
    Ui::Paint(halo, engine::Color::White().WithAlpha(0.18f), 260);
    halo->SetActive(false);
    e.bars->haloObject = halo;
    engine::GameObject* menu = Ui::Centered(s, screen, "RewardMenu", 540, 1130, 420, 130);
    e.bars->rewardMenu_btnImage = Ui::Paint(menu, world.theme.btnGameColor, 65, true);
    Ui::Label(s, menu, "Caption", "OK", 56, world.theme.letterColor, Ui::kBold);
    ProgressBar* bars = e.bars;
    Ui::Clickable(menu, [bars] { bars->RewardMenu_button(); });
    menu->AddComponent<engine::Canvas>()->SetSortingOrder(20);
    menu->GetComponent<engine::Canvas>()->SetOverrideSorting(true);
    menu->SetActive(false);
    e.bars->rewardMenu_object = menu;
    root->SetActive(false);
    parts.afterGame->giftProgressBar_object = root;
    parts.afterGame->giftProgressBar_script = e.bars;
}

void EconomyArt::Wire(engine::Scene& s, MainSceneParts& parts, EconomyParts& e, GameWorld& world) {
    Events& ev = world.events;
    e.backgrounds->buttonManager_script = parts.buttons;
    parts.buttons->otherImageList.push_back({"CoinCounter", e.counterBox, colorEnum::basic});
    e.coins->helpButton_data = &world.config.helpButton;
    e.shop->helpButtonManager_script = e.hints;
    HelpButtonManager* h = e.hints;
    h->coinInfo_script = e.coins;
    ButtonManager* buttons = parts.buttons;
    h->openShop = [buttons] { buttons->SetNextMenu(MenuEnum::shop); };
    h->helpButton_data = &world.config.helpButton;
    h->gameplay_data = &world.config.gameplay;
    h->audio = &BoardAudioBridge::Instance();
    h->levelNumCurrent = [] { return StartManager::levelNum_current; };
    h->levelNumLast = [] { return StartManager::levelNum_last; };
    h->topHelp_used_Event = &ev.topBoardGuideUsed;
    h->bottomHelp_used_Event = &ev.stackBoardGuideUsed;
    h->shuffleEvent = &ev.shuffle;
    h->topHelpEvent = &ev.topBoardGuide;
    h->bottomHelpEvent = &ev.stackBoardGuide;
    h->enableInstagramBtn_Event = &ev.enableInstagramBtn;
    h->EnableWordsPot_Event = &ev.enableWordsPot;
    e.bars->afterGame_script = parts.afterGame;
    e.bars->backgroundManager_script = e.backgrounds;
    e.bars->coinInfo_script = e.coins;

    auto* start = s.CreateObject("EconomyStart")->AddComponent<EconomyStart>();
    start->hints = e.hints;
    start->backgrounds = e.backgrounds;
}

}  // namespace tilefall
