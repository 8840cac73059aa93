/*
 * Builds the test adverts and the waiting overlay out of plain boxes, paint and labels. Build
 * hangs the banner strip and the full-screen card under one root that also carries the driver and
 * the view; the view is given the objects and texts that change, and the caller gets the two
 * buttons through AdvertParts. BuildWaitMask works on a button the caller already has. Strip,
 * card, close button and mask are left inactive, so none of them shows until other code switches
 * it on.
 */
#include "app/AdvertArt.h"

#include "app/Ui.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "services/AdManagerDriver.h"
#include "services/AdWatchButtonManager.h"
#include "services/TestAdvertView.h"

namespace tilefall {

namespace {
// A test advert's colours: unmistakably not the game's own.
constexpr engine::Color kTestYellow = engine::Color::Hex(0xFFD400);
constexpr engine::Color kTestInk = engine::Color::Hex(0x1B1B1F);
constexpr engine::Color kCardPaper = engine::Color::Hex(0xF7F7F2);
// The strip keeps below the hint bar (its buttons end 1860 units down): the play screen has no room
// for a full 320 x 50 banner yet.
constexpr float kBannerWidth = 960.f;
constexpr float kBannerHeight = 60.f;
}  // namespace

AdvertParts AdvertArt::Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld&) {
    // dailyRewardWatch stays null here; a manager of that type comes from BuildWaitMask.
    AdvertParts parts;
    engine::GameObject* root = Ui::Fill(s, canvas, "TestAdverts");
    parts.object = root;
    parts.driver = root->AddComponent<AdManagerDriver>();
    TestAdvertView* view = root->AddComponent<TestAdvertView>();
    parts.view = view;

    // On the 1080 x 1920 canvas this gives x = (1080 - 960) / 2 = 60 and y = 1920 - 60 = 1860,
    // exactly where the hint bar's buttons end. A taller strip would cover them.
    engine::GameObject* banner = Ui::Box(s, root, "TestBanner", (1080.f - kBannerWidth) / 2,
                                         1920.f - kBannerHeight, kBannerWidth, kBannerHeight);
    Ui::Paint(banner, kTestInk, 0, true);
    engine::GameObject* stripe = Ui::Box(s, banner, "Stripe", 0, 0, 24, kBannerHeight);
    Ui::Paint(stripe, kTestYellow);
    view->bannerText = Ui::Label(s, banner, "Text", "", 32, kTestYellow, Ui::kBold);
    parts.banner = banner->AddComponent<engine::Button>();
    banner->SetActive(false);
    view->bannerObject = banner;

    engine::GameObject* card = Ui::Fill(s, root, "TestAdvertCard");
    Ui::Paint(card, kTestInk.WithAlpha(0.92f), 0, true);  // takes every touch behind it
    // Centred on the canvas: the paper spans 90 to 990 across and 340 to 1580 down. The boxes
    // inside it are placed from its own corner.
    engine::GameObject* paper = Ui::Centered(s, card, "Paper", 540, 960, 900, 1240);
    Ui::Paint(paper, kCardPaper, 48);
    engine::GameObject* band = Ui::Box(s, paper, "Band", 0, 0, 900, 260);
    Ui::Paint(band, kTestYellow, 48);
    Ui::Label(s, band, "Heading", "TEST ADVERT", 110, kTestInk, Ui::kBold);
    engine::GameObject* titleBox = Ui::Box(s, paper, "Title", 40, 330, 820, 120);
    view->cardTitle = Ui::Label(s, titleBox, "Text", "", 56, kTestInk, Ui::kBold);
    engine::GameObject* note = Ui::Box(s, paper, "Note", 40, 470, 820, 200);
    Ui::Label(s, note, "Text", "Shown by the desktop's test network.\nNo real advert is loaded.", 42,
              kTestInk.WithAlpha(0.7f), Ui::kRegular);
    engine::GameObject* countdown = Ui::Box(s, paper, "Countdown", 40, 720, 820, 160);
    view->countdownText = Ui::Label(s, countdown, "Text", "", 84, kTestInk, Ui::kBold);
    engine::GameObject* close = Ui::Centered(s, paper, "AdvertClose", 450, 1090, 520, 150);
    Ui::Paint(close, kTestInk, 75, true);
    Ui::Label(s, close, "Text", "Close", 60, kTestYellow, Ui::kBold);
    parts.close = close->AddComponent<engine::Button>();
    // Hidden on its own account as well as with the card: activating the card shows the countdown
    // but not yet the way out.
    close->SetActive(false);
    view->closeButton = close;
    card->SetActive(false);
    view->cardObject = card;
    return parts;
}

AdWatchButtonManager* AdvertArt::BuildWaitMask(engine::Scene& s, engine::GameObject* button, float width,
                                               float height) {
    // A child of the button at its origin, so width and height must be the button's own size for
    // the mask to cover it.
    engine::GameObject* mask = Ui::Box(s, button, "AdvertWait", 0, 0, width, height);
    Ui::Paint(mask, kTestInk.WithAlpha(0.55f), height / 2, true);
    Ui::Label(s, mask, "Dots", "...", 64, engine::Color::White(), Ui::kBold);
    mask->SetActive(false);
    AdWatchButtonManager* watch = button->AddComponent<AdWatchButtonManager>();
    watch->loadingMaskObject = mask;
    // Looked up once, now: the button needs its engine::Button component before this call.
    watch->button = button->GetComponent<engine::Button>();
    return watch;
}

}  // namespace tilefall
