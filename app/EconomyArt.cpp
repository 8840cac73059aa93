/*
 * Builds the on-screen objects for backgrounds, coins, hints and level-end rewards, and connects
 * them to the game's data and events. The Build functions create the objects and leave pointers to
 * them in EconomyParts. BuildBackgroundMenu reads the holder that BuildBackgrounds stored there,
 * while the hint and reward builders need the level-end screen to exist in MainSceneParts. Wire
 * goes last, because it dereferences the pieces the builders stored and joins those that could not
 * know each other earlier. The components keep raw pointers into GameWorld, so the world has to
 * outlive the scene objects.
 */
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
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "play/AfterGame.h"
#include "play/HelpButtonEnable.h"
#include "play/HelpButtonManager.h"
#include "play/ProgressBar.h"
#include "shell/BackgroundFadeController.h"
#include "shell/BackgroundList.h"
#include "shell/BackgroundManager.h"
#include "shell/BackgroundPack.h"
#include "shell/ButtonController.h"
#include "shell/ButtonManager.h"
#include "shell/SingleBackground.h"
#include "shell/StartManager.h"

namespace tilefall {

namespace {

// Shared by the counter's coin, the flying coin, the price badges and the gift row, so a change of
// the gold shows in each of them.
constexpr engine::Color kCoinGold = engine::Color::Hex(0xF4C542);
constexpr engine::Color kBadgeInk = engine::Color::Hex(0x1B1B1B);

// Makes a small label plate near the upper right corner of a hint button and hands its empty Text
// back through `text`. The count and the price badge of a button use the same centre point and
// differ in width and colour.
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
    // Index 0 makes the holder the canvas's first child, so its siblings are drawn over it.
    // Children appended later do not change that.
    holder->SetSiblingIndex(0);
    holder->AddComponent<BackgroundFadeController>();
    // BuildBackgroundMenu takes the holder from here and fetches the fade controller from it, so
    // this function has to run first.
    e.backgroundHolder = holder;
    (void)world;
}

namespace {

// Equal to the width of the menu's viewport. The column does not resize its rows, so this constant
// is what makes a row span it.
constexpr float kRowWidth = 1080.f;
constexpr float kRowHeight = 600.f;  // the row's width over 1.8

// Fills one row of the menu with three slots. BuildBackgroundMenu hands it to the manager as a
// factory, so it runs when the manager asks for a pack, with the row object as parent. Slots are
// stored from left to right, which makes a slot's place in singBackground_list the same number its
// click handler reports.
BackgroundPack* BuildPack(engine::GameObject& parent, const GameWorld& world, BackgroundManager* manager) {
    engine::Scene& s = parent.scene();
    engine::GameObject* row = Ui::Fill(s, &parent, "Pack");
    auto* pack = row->AddComponent<BackgroundPack>();
    pack->backgroundManager_script = manager;
    for (int i = 0; i < 3; i++) {
        engine::GameObject* slotObject = s.CreateObject("Slot" + std::to_string(i), row);
        // Each slot spans a third of the row, less 40 in both directions. In a row of 1080 by 600
        // the middle slot's anchors cover x 360 to 720, which leaves a slot of 320 by 560. The
        // fixed boxes below are laid out for that size.
        slotObject->rect().SetAnchors({i / 3.f, 0.f}, {(i + 1) / 3.f, 1.f});
        slotObject->rect().SetSizeDelta({-40.f, -40.f});
        Ui::Paint(slotObject, world.theme.btnGameColor, 24, true);
        auto* slot = slotObject->AddComponent<SingleBackground>();
        // Centred in the 320 wide slot: 39 + 242 + 39. The lock below uses the same box so that it
        // covers the picture exactly; change both together.
        engine::GameObject* picture = Ui::Box(s, slotObject, "Picture", 39, 14, 242, 430);
        slot->backgroundImage = Ui::Paint(picture, engine::Color::White());
        slot->blackSprite = "";
        engine::GameObject* name = Ui::Box(s, slotObject, "Name", 0, 458, 320, 70);
        slot->nameText = Ui::Label(s, name, "Text", "", 34, world.theme.letterColor, Ui::kBold);
        engine::GameObject* lock = Ui::Box(s, slotObject, "Lock", 39, 14, 242, 430);
        Ui::Paint(lock, engine::Color::Black().WithAlpha(0.55f));
        slot->lockImage_object = lock;
        slot->lockText = Ui::Label(s, lock, "Text", "", 40, engine::Color::White(), Ui::kBold);
        slot->levelString = "MenuSheet/Level";
        pack->singBackground_list.push_back(slot);
        // The handler holds the pack pointer and reads packIndex at the moment of the press, so
        // the index may be assigned after this function has returned. The slot number is copied.
        Ui::Clickable(slotObject, [pack, manager, i] { manager->SlotPressed(pack->packIndex, i); });
    }
    return pack;
}

}  // namespace

// Creates the closed menu with its scrolling list and manager, then the bar button that opens it.
// It needs the holder in `e`, a canvas child named BarButtons and a parts.buttons that is already
// set, because that pointer is copied into the button's handler.
void EconomyArt::BuildBackgroundMenu(engine::Scene& s, engine::GameObject* canvas, GameWorld& world,
                                     MainSceneParts& parts, EconomyParts& e) {
    engine::GameObject* menu = Ui::Fill(s, canvas, "BackgroundMenu");
    // Taking over the index of BarButtons puts the menu directly below that layer. The bar stays
    // on top, so the back button that Wire lists for this menu can be seen and pressed.
    menu->SetSiblingIndex(canvas->FindChild("BarButtons")->GetSiblingIndex());
    Ui::Paint(menu, engine::Color::Black().WithAlpha(0.35f), 0, true);
    engine::GameObject* viewport = Ui::Box(s, menu, "Viewport", 0, 180, 1080, 1500);
    // Clips the rows that are scrolled out of the viewport.
    viewport->AddComponent<engine::RectMask>();
    engine::GameObject* content = s.CreateObject("Content", viewport);
    // Anchors and pivot lie on the viewport's top edge, so the content hangs down from there and
    // the list starts at its first row.
    content->rect().SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->rect().SetPivot({0.5f, 1.f});
    // Adding 2 before the integer division rounds the row count up: 6 backgrounds give 8 / 3 = 2
    // rows and a height of 1200, 7 give 9 / 3 = 3 rows and 1800, more than the viewport's 1500.
    // The count is read once, while the menu is built.
    content->rect().SetSizeDelta({0.f, kRowHeight * static_cast<float>((world.backgrounds.Count() + 2) / 3)});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    // With both flags off the column just places its children, and the rows keep the size that
    // empty_pref gives them.
    column->childControlWidth = false;
    column->childControlHeight = false;
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;

    // The manager of the backgrounds lives on the menu: it lays the menu out the first time it opens
    // and marks the current background each time.
    BackgroundManager* manager = menu->AddComponent<BackgroundManager>();
    // Must not be null: the fade controller is looked up on it a few lines below.
    engine::GameObject* holder = e.backgroundHolder;
    manager->backgroundList_object = &world.backgrounds;
    manager->background_parent = holder;
    manager->backgroundFadeController_script = holder->GetComponent<BackgroundFadeController>();
    manager->uiColor = &world.uiColor;
    manager->colorEvent = &world.events.colorThemeChanged;
    manager->levelNumbers = &world.levelNumbers;
    manager->list_parent = content;
    // First of two factories for the manager: this one makes a bare row of the fixed size, the
    // next one fills a parent with three slots.
    manager->empty_pref = [](engine::GameObject& parent) {
        engine::GameObject* row = parent.scene().CreateObject("Row", &parent);
        row->rect().SetSizeDelta({kRowWidth, kRowHeight});
        return row;
    };
    // The factory can run long after this function has returned, so it carries a copied pointer to
    // the world instead of a reference to a parameter.
    const GameWorld* w = &world;
    manager->backgroundPack_pref = [w, manager](engine::GameObject& parent) {
        return BuildPack(parent, *w, manager);
    };
    // The marking frame: four bars around the slot, in the theme's selection colour.
    engine::GameObject* frame = s.CreateObject("Selected", content);
    // Lower and upper anchor of each bar, in the order bottom, top, left, right. The loop depends
    // on this order: the first two are horizontal, the other two vertical.
    const engine::Vec2 edges[4][2] = {{{0.f, 0.f}, {1.f, 0.f}},
                                      {{0.f, 1.f}, {1.f, 1.f}},
                                      {{0.f, 0.f}, {0.f, 1.f}},
                                      {{1.f, 0.f}, {1.f, 1.f}}};
    for (int i = 0; i < 4; i++) {
        engine::GameObject* bar = s.CreateObject("Edge" + std::to_string(i), frame);
        bar->rect().SetAnchors(edges[i][0], edges[i][1]);
        // Along its edge a bar is 20 shorter than the frame; across it, it is 12 thick. The
        // anchors have no extent across the edge, so there the size delta is the whole thickness.
        bar->rect().SetSizeDelta(i < 2 ? engine::Vec2{-20.f, 12.f} : engine::Vec2{12.f, -20.f});
        // The frame lies over a slot, and its bars must not catch presses meant for that slot.
        Ui::Paint(bar, world.theme.btnGameColor_selected, 6)->raycastTarget = false;
    }
    manager->selectedImage_rect = frame;
    e.backgrounds = manager;
    e.backgroundMenu = menu;
    // Stays closed until the menu navigator opens it through the menu_object that Wire sets.
    menu->SetActive(false);

    // The main menu's button that opens it, beside the settings button.
    engine::GameObject* layer = canvas->FindChild("BarButtons");
    BarButtonParts b;
    b.name = "BackgroundButton";
    b.which = buttonEnum::background;
    b.color = colorEnum::basic;
    b.object = Ui::Centered(s, layer, b.name, 330, 1720, 150, 150);
    // The navigator fades bar buttons in and out, which needs a group on the button's root object.
    b.object->AddComponent<engine::CanvasGroup>();
    Ui::Paint(b.object, world.theme.btnMenuColor, 75, true);
    b.controller = s.CreateObject("Controller", b.object)->AddComponent<ButtonController>();
    engine::GameObject* icon = Ui::Centered(s, b.object, "Icon", 75, 75, 84, 84);
    engine::Image* iconImage = Ui::Paint(icon, world.theme.textColor);
    iconImage->SetSprite("icon_backgrounds");
    // Hits are left to the round button image below the icon.
    iconImage->raycastTarget = false;
    // A local copy of the pointer, so that the handler does not refer to `parts`, which may be
    // gone when the button is pressed.
    ButtonManager* buttons = parts.buttons;
    b.button = Ui::Clickable(b.object, [buttons] { buttons->SetNextMenu(MenuEnum::background); });
    // The entry is copied into the list, so its fields have to be complete by now.
    parts.bar.push_back(b);
}

// Builds the counter, the coin that flies to or from it, and the components behind both. CoinInfo
// and CoinSplash point at each other, which is why both objects exist before any field is set. The
// shop gets its coins here and its hints later, in Wire.
void EconomyArt::BuildCoinCounter(engine::Scene& s, engine::GameObject* canvas, GameWorld& world,
                                  EconomyParts& e) {
    // Ends at x = 790 + 260 = 1050, so on a canvas 1080 wide the margin on the right equals the 30
    // above.
    engine::GameObject* root = Ui::Box(s, canvas, "CoinCounter", 790, 30, 260, 110);
    engine::GameObject* box = Ui::Box(s, root, "Box", 0, 0, 260, 110);
    e.counterBox = Ui::Paint(box, world.theme.btnMenuColor, 55);
    engine::GameObject* icon = Ui::Centered(s, root, "CoinIcon", 55, 55, 76, 76);
    Ui::Paint(icon, kCoinGold, 38);
    engine::GameObject* number = Ui::Box(s, box, "Number", 96, 0, 150, 110);
    auto* text = Ui::Label(s, number, "Text", "", 46, world.theme.textColor, Ui::kBold);

    // A child of the canvas and not of the counter, so it moves in canvas coordinates and, being
    // created later, is drawn over the counter. It starts at the middle of a 1080 by 1920 canvas.
    engine::GameObject* fly = Ui::Centered(s, canvas, "CoinSplash", 540, 960, 80, 80);
    Ui::Paint(fly, kCoinGold, 40);
    engine::GameObject* sparkle = Ui::Centered(s, fly, "Sparkle", 40, 40, 130, 130);
    Ui::Paint(sparkle, kCoinGold.WithAlpha(0.3f), 65);
    // Measured from the coin's top edge downwards, so -40 puts the amount above the coin.
    engine::GameObject* amount = Ui::Centered(s, fly, "Amount", 40, -40, 200, 60);
    Ui::Label(s, amount, "Text", "", 44, engine::Color::White(), Ui::kBold);
    auto* splash = fly->AddComponent<CoinSplash>();
    // The object is switched off, but CoinInfo can still reach it through the pointer set below.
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

// Adds three hint buttons to the play screen and to the navigator's list of bar buttons. It needs
// the play screen and the level-end screen, whose sibling index decides where the bar goes.
void EconomyArt::BuildHintBar(engine::Scene& s, GameWorld& world, MainSceneParts& parts, EconomyParts& e) {
    engine::GameObject* bar = Ui::Box(s, parts.gamePlayObject, "HintBar", 0, 1700, 1080, 170);
    // Under the level-end screen, which covers the play screen.
    bar->SetSiblingIndex(parts.afterGame->gameObject().GetSiblingIndex());
    e.hints = bar->AddComponent<HelpButtonManager>();
    // These three arrays run in parallel, and the same index goes to Button_help, countText and
    // coinText. Reordering one of them alone would give a button another hint's caption, price or
    // action.
    const char* captions[3] = {"Mix", "A+", "Hint"};
    const HelpEnum kinds[3] = {HelpEnum::shuffle, HelpEnum::top, HelpEnum::bottom};
    const buttonEnum kBarButtons[3] = {buttonEnum::shuffle, buttonEnum::topHelp, buttonEnum::bottomHelp};
    for (int i = 0; i < 3; i++) {
        // Centres at 180, 360 and 540; with buttons 150 wide a gap of 30 remains between
        // neighbours.
        const float x = 180.f + 180.f * static_cast<float>(i);
        // A bar button: the menu navigator fades the holder in on the play screen, and the
        // button's visibility component then keeps it only from its tutorial level on.
        BarButtonParts b;
        b.name = std::string("Hint") + captions[i];
        b.which = kBarButtons[i];
        b.color = colorEnum::light;
        b.object = Ui::Centered(s, bar, b.name, x, 85, 150, 150);
        b.object->AddComponent<engine::CanvasGroup>();
        Ui::Paint(b.object, world.theme.btnGameColor, 75);
        b.controller = s.CreateObject("Controller", b.object)->AddComponent<ButtonController>();
        engine::GameObject* holder = b.object;
        // The holder is faded by the navigator, while this inner object carries the visibility
        // component. On separate objects the two do not overwrite each other's state.
        engine::GameObject* button = Ui::Fill(s, holder, "Button");
        // An invisible image that gives the inner object an area to press; the visible face
        // belongs to the holder.
        Ui::Paint(button, engine::Color::Clear(), 75, true);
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
        // Clickable has put the Button on the inner object, so this lookup has to come after it.
        b.button = button->GetComponent<engine::Button>();
        parts.bar.push_back(b);
    }
}

// Builds the gift and background progress rows, the pieces for showing a reward and its OK button,
// then hands the bars to the level-end screen. The screen must have been built before.
void EconomyArt::BuildRewardBars(engine::Scene& s, GameWorld& world, MainSceneParts& parts, EconomyParts& e) {
    engine::GameObject* card = parts.afterGame->gameObject().FindChild("Card");
    // The bars go into the card so that they share its fading. Without a child named Card they are
    // put directly on the screen.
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
    // Builds one row at height `top` inside the root. The track begins at top + 40 and is 44 high,
    // so its middle is at top + 62, where the icon is centred. For the background row with top 150
    // that is a track from 190 to 234 and an icon at 212.
    auto buildRow = [&](const std::string& name, float top, engine::Color color) {
        Row r{};
        engine::GameObject* track = Ui::Box(s, root, name + "Track", 150, top + 40, 700, 44);
        // Light track, dark counter: the tile face and letter pair of the theme.
        Ui::Paint(track, world.theme.btnGameColor, 22);
        engine::GameObject* fillObject = Ui::Fill(s, track, "Fill");
        r.fill = Ui::Paint(fillObject, color, 22);
        // A filled image draws a fraction of itself from one side, so progress can be shown
        // without resizing the object.
        r.fill->SetType(engine::ImageType::Filled);
        r.fill->SetFillMethod(engine::FillMethod::Horizontal);
        // Created after the fill, so the number stays readable over it.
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
    // Hangs directly below the 110 high icon: centre 130 and height 40 give 110 to 150. As the
    // icon's child it moves along with it.
    engine::GameObject* amount = Ui::Centered(s, gift.icon, "Amount", 55, 130, 200, 40);
    e.bars->giftAmount_text = Ui::Label(s, amount, "Text", "", 28, world.theme.textColor, Ui::kBold);

    engine::GameObject* screen = &parts.afterGame->gameObject();
    // An unpainted marker for a position. It and the halo and button below belong to the screen
    // and not to the bars' root, so hiding the bars does not hide them.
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
    // Order 20 lies above the 10 of the level-end screen's own canvas. The override flag is needed
    // for a nested canvas to use its own order instead of its parent's.
    menu->AddComponent<engine::Canvas>()->SetSortingOrder(20);
    menu->GetComponent<engine::Canvas>()->SetOverrideSorting(true);
    menu->SetActive(false);
    e.bars->rewardMenu_object = menu;
    // Starts hidden; the level-end screen receives both the object and its script so that it can
    // bring the bars up.
    root->SetActive(false);
    parts.afterGame->giftProgressBar_object = root;
    parts.afterGame->giftProgressBar_script = e.bars;
}

// Fills the fields that cross from one part to another. The parts in `e` and the navigator must
// exist, as none is checked for null. Call it once: the button lists are appended to, so a second
// call would enter the same buttons twice.
void EconomyArt::Wire(engine::Scene& s, MainSceneParts& parts, EconomyParts& e, GameWorld& world) {
    Events& ev = world.events;
    e.backgrounds->buttonManager_script = parts.buttons;
    // Adds to menu entries that already exist. An entry missing from the list is passed over
    // silently and its buttons would never be listed.
    for (MenuClass& m : parts.buttons->menuList) {
        if (m.menuCondition == MenuEnum::main) m.buttonConditions.push_back(buttonEnum::background);
        if (m.menuCondition == MenuEnum::game)
            for (buttonEnum b : {buttonEnum::shuffle, buttonEnum::topHelp, buttonEnum::bottomHelp})
                m.buttonConditions.push_back(b);
        // Here the list is replaced and not extended, so the back button is the single one shown
        // with the background menu.
        if (m.menuCondition == MenuEnum::background) {
            m.menu_object = e.backgroundMenu;
            m.buttonConditions = {buttonEnum::back};
        }
    }
    // Registers the counter's box with the navigator's other coloured images, under the same
    // colour kind as the background button, which has the same theme colour.
    parts.buttons->otherImageList.push_back({"CoinCounter", e.counterBox, colorEnum::basic});
    e.coins->helpButton_data = &world.config.helpButton;
    e.shop->helpButtonManager_script = e.hints;
    HelpButtonManager* h = e.hints;
    h->coinInfo_script = e.coins;
    ButtonManager* buttons = parts.buttons;
    // The hint manager opens the shop through this callback and so needs no knowledge of the
    // menus.
    h->openShop = [buttons] { buttons->SetNextMenu(MenuEnum::shop); };
    h->helpButton_data = &world.config.helpButton;
    h->gameplay_data = &world.config.gameplay;
    h->audio = &world.boardAudio;
    h->analytics = &world.analytics;
    // Captured as a pointer, so each call reads the level numbers of that moment and not those at
    // wiring time.
    const LevelNumbers* numbers = &world.levelNumbers;
    h->levelNumCurrent = [numbers] { return numbers->levelNum_current; };
    h->levelNumLast = [numbers] { return numbers->levelNum_last; };
    // The manager's "bottom" hint belongs to the stack board, so its events are the stackBoard
    // ones. Swapping a pair would send a hint to the other board.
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
    e.bars->audio = &world.audioService;
    e.coins->analytics = &world.analytics;

    // Created at the end because its Start runs the first checks of both managers, which by then
    // need the fields set above.
    auto* start = s.CreateObject("EconomyStart")->AddComponent<EconomyStart>();
    start->hints = e.hints;
    start->backgrounds = e.backgrounds;
}

}  // namespace tilefall
