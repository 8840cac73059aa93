/*
 * Builds the shop's screens and its offer buttons out of a few shared helpers. Build makes the
 * scrolling shop with an empty column, the special-package and theme dialogs and the after-shop
 * dialog; BuildConfirmCard adds the store's card to the same parts. The three button builders make
 * one offer each under a given parent and mirror it once it is complete. Labels whose text depends
 * on an offer start empty and are handed to the economy components. Themed colours are registered
 * in the tints list of the parts being built, so each button carries its own list.
 */
#include "app/ShopArt.h"

#include <array>
#include <string>

#include "app/GameWorld.h"
#include "app/RightToLeftLayout.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "economy/AfterShop.h"
#include "economy/RemoveAdsBtn.h"
#include "economy/ShopBtn.h"
#include "economy/ShopManager.h"
#include "economy/SpecialPackageBtn.h"
#include "economy/SpecialPackageMenu.h"
#include "economy/StoreConfirmCard.h"
#include "economy/ThemeOffer.h"
#include "engine/Button.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/LayoutElement.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"

namespace tilefall {

namespace {

using engine::TextAnchor;

// Offer buttons of all kinds share this width; their inner positions are worked out from it.
constexpr float kW = ShopArt::kButtonWidth;
constexpr float kPackHeight = 200, kBigPackHeight = 310, kPackageHeight = 420, kNoAdsHeight = 200;
constexpr float kPriceWidth = 250, kPriceHeight = 110;
constexpr float kAfterShopHeight = 1000;
// The store's own card keeps the look of a system sheet, whatever the theme.
constexpr engine::Color kSheetFace = engine::Color::Hex(0xFAFAFC);
constexpr engine::Color kSheetInk = engine::Color::Hex(0x1C1C22);
constexpr engine::Color kSheetNote = engine::Color::Hex(0x5A5A66);
constexpr engine::Color kSheetBlue = engine::Color::Hex(0x1F5FBF);

// Looks the text up once, at the time of the call; the label then holds plain text.
std::string Term(std::string_view name) {
    return I2Helper::FromTerm(std::string(name), false);
}

// The button's root, sized for a layout group.
engine::GameObject* Root(engine::GameObject& parent, const std::string& name, float height) {
    // The position 0, 0 is just a start for a layout group to change. The size is given both as
    // the rectangle and as the preferred size, so the two agree.
    engine::GameObject* root = Ui::Box(parent.scene(), &parent, name, 0, 0, kW, height);
    auto* element = root->AddComponent<engine::LayoutElement>();
    element->preferredWidth = kW;
    element->preferredHeight = height;
    return root;
}

// One text line in a box of its own. `ink` is a pointer to a UIColor member, so the caller chooses
// which theme colour the line follows.
engine::Text* Line(engine::GameObject* parent, const std::string& name, float left, float top, float width,
                   float height, float size, const char* font, const GameWorld& world,
                   std::vector<ThemeTint*>& tints, engine::Color UIColor::*ink = &UIColor::letterColor) {
    engine::Scene& s = parent->scene();
    engine::Text* t = Ui::Label(s, Ui::Box(s, parent, name, left, top, width, height), "Text", "", size, {},
                                font, TextAnchor::MiddleLeft);
    // Long texts shrink to fit their box, down to 60% of the size: a 44 line may go to 26.4.
    t->SetAutoSize(true);
    t->SetFontSizeRange(size * 0.6f, size);
    ThemeTint::Keep(tints, *t, world.uiColor, ink);
    return t;
}

// The price pill at the button's reading end.
engine::Text* Price(engine::GameObject* root, float height, const GameWorld& world,
                    std::vector<ThemeTint*>& tints) {
    engine::Scene& s = root->scene();
    // Leaves 30 at the right edge and centres the pill in `height`: in a 200 high pack it starts
    // at 45. The position is the left-to-right one; the caller's mirroring moves it to the other
    // side.
    engine::GameObject* pill = Ui::Box(s, root, "Price", kW - kPriceWidth - 30, (height - kPriceHeight) / 2,
                                       kPriceWidth, kPriceHeight);
    ThemeTint::Keep(tints, *Ui::Paint(pill, {}, kPriceHeight / 2), world.uiColor, &UIColor::btnMenuColor);
    engine::Text* t = Ui::Label(s, pill, "Text", "", 48, {}, Ui::kBold);
    t->SetAutoSize(true);
    t->SetFontSizeRange(28, 48);
    ThemeTint::Keep(tints, *t, world.uiColor, &UIColor::textColor);
    return t;
}

// White leaves the sprite in its own colours. The image is returned so that a component can keep
// hold of it.
engine::Image* Picture(engine::GameObject* root, float left, float top, float size,
                       const std::string& sprite) {
    engine::Image* image =
        Ui::Paint(Ui::Box(root->scene(), root, "Picture", left, top, size, size), engine::Color::White());
    image->SetSprite(sprite);
    return image;
}

// Three hint icons with their counts, in a row.
engine::GameObject* HintRow(engine::GameObject* root, float left, float top, const GameWorld& world,
                            std::vector<ThemeTint*>& tints, std::array<engine::Text*, 3>& counts) {
    // Each hint takes 140 of the 420: the 56 icon sits 7 from the top of the 70 high row, and its
    // count starts 6 after it. `counts` comes back in the order of the icons, which the callers
    // assign to shuffle, topHelp and bottomHelp; reordering the icons means changing those
    // assignments too.
    engine::Scene& s = root->scene();
    engine::GameObject* row = Ui::Box(s, root, "Hints", left, top, 420, 70);
    const char* icons[] = {"icon_hint_shuffle", "icon_hint_letter", "icon_hint_tile"};
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i) * 140.f;
        engine::Image* icon =
            Ui::Paint(Ui::Box(s, row, std::string("Icon") + std::to_string(i), x, 7, 56, 56), {});
        icon->SetSprite(icons[i]);
        ThemeTint::Keep(tints, *icon, world.uiColor, &UIColor::letterColor);
        counts[static_cast<std::size_t>(i)] =
            Ui::Label(s, Ui::Box(s, row, std::string("Count") + std::to_string(i), x + 62, 0, 70, 70), "Text",
                      "", 44, {}, Ui::kBold, TextAnchor::MiddleLeft);
        ThemeTint::Keep(tints, *counts[static_cast<std::size_t>(i)], world.uiColor, &UIColor::letterColor);
    }
    return row;
}

// A dialog over a scrim: returns the card; the whole object starts hidden.
engine::GameObject* Dialog(engine::Scene& s, engine::GameObject* canvas, const std::string& name, float width,
                           float height, const std::string& title, const GameWorld& world,
                           std::vector<ThemeTint*>& tints, engine::GameObject*& object) {
    // Two results: `object` is the whole dialog, which gets shown and hidden and carries the
    // component, while the returned card is the parent for the content. The title may be empty and
    // filled later, as the theme offer does.
    object = Ui::Fill(s, canvas, name);
    object->SetActive(false);
    // Made before the card, so it lies behind it and covers the rest of the screen.
    Ui::Paint(Ui::Fill(s, object, "Scrim"), engine::Color::Black().WithAlpha(0.5f), 0, true);
    // The middle of the 1080 by 1920 layout.
    engine::GameObject* card = Ui::Centered(s, object, "Card", 540, 960, width, height);
    ThemeTint::Keep(tints, *Ui::Paint(card, {}, 48, true), world.uiColor, &UIColor::stackLetter_normal);
    engine::Text* t =
        Ui::Label(s, Ui::Box(s, card, "Title", 0, 40, width, 110), "Text", title, 68, {}, Ui::kBold);
    ThemeTint::Keep(tints, *t, world.uiColor, &UIColor::letterColor);
    return card;
}

engine::Button* MenuButton(engine::GameObject* card, const std::string& name, float x, float y, float width,
                           float height, const std::string& text, const GameWorld& world,
                           std::vector<ThemeTint*>& tints) {
    engine::Scene& s = card->scene();
    // x and y are the button's centre on the card, unlike the corner positions given to Ui::Box.
    engine::GameObject* b = Ui::Centered(s, card, name, x, y, width, height);
    ThemeTint::Keep(tints, *Ui::Paint(b, {}, height / 2, true), world.uiColor, &UIColor::btnMenuColor);
    ThemeTint::Keep(tints, *Ui::Label(s, b, "Text", text, 54, {}, Ui::kBold), world.uiColor,
                    &UIColor::textColor);
    return b->AddComponent<engine::Button>();
}

}  // namespace

// A coin pack in one of two sizes; the big one also lists hints. The texts stay empty here and are
// reached through the ShopBtn fields.
ShopButtonParts<ShopBtn> ShopArt::BuildPackButton(engine::GameObject& parent, const GameWorld& world,
                                                  bool big) {
    ShopButtonParts<ShopBtn> parts;
    auto& tints = parts.tints;
    const float height = big ? kBigPackHeight : kPackHeight;
    engine::GameObject* root = Root(parent, big ? "BigPack" : "Pack", height);
    ThemeTint::Keep(tints, *Ui::Paint(root, {}, 40, true), world.uiColor, &UIColor::stackLetter_normal);
    ShopBtn* b = parts.button = root->AddComponent<ShopBtn>();
    parts.press = root->AddComponent<engine::Button>();
    const float picture = big ? 230 : 150;
    // Centred in the height: 25 from the top for the small pack, 40 for the big one. The sprite is
    // a starting value.
    b->pack_image = Picture(root, 30, (height - picture) / 2, picture, "pack_coins_1");
    // The text begins 30 after the picture, at 210 or 290, and ends 30 before the price pill: the
    // 60 is that gap plus the pill's own margin of 30.
    const float left = picture + 60, width = kW - left - kPriceWidth - 60;
    b->name_text = Line(root, "Name", left, big ? 30 : 28, width, 64, 44, Ui::kRegular, world, tints);
    b->coin_text = Line(root, "Coins", left, big ? 100 : 96, width, 80, 64, Ui::kBold, world, tints);
    // In the small pack the three hint texts are not assigned, so code that fills the button must
    // allow for that.
    if (big) {
        std::array<engine::Text*, 3> counts{};
        HintRow(root, left, 205, world, tints, counts);
        b->shuffle_text = counts[0];
        b->topHelp_text = counts[1];
        b->bottomHelp_text = counts[2];
    }
    b->price_text = Price(root, height, world, tints);
    // Must follow the last child: anything added later would keep its left-to-right place. The
    // root itself is left to its parent's layout.
    RightToLeftLayout::MirrorIfRightToLeft(*root);
    return parts;
}

// A package with coins, hints and a countdown. `big` changes the object's name only; height and
// layout are the same for both.
ShopButtonParts<SpecialPackageBtn> ShopArt::BuildPackageButton(engine::GameObject& parent,
                                                               const GameWorld& world, bool big) {
    ShopButtonParts<SpecialPackageBtn> parts;
    auto& tints = parts.tints;
    engine::GameObject* root = Root(parent, big ? "BigPackage" : "Package", kPackageHeight);
    ThemeTint::Keep(tints, *Ui::Paint(root, {}, 40, true), world.uiColor, &UIColor::stackLetter_selected);
    SpecialPackageBtn* b = parts.button = root->AddComponent<SpecialPackageBtn>();
    parts.press = root->AddComponent<engine::Button>();
    b->pack_image = Picture(root, 30, 40, 240, "pack_coins_4");
    const float left = 300, width = kW - left - kPriceWidth - 60;
    b->name_text = Line(root, "Name", left, 30, width, 64, 46, Ui::kBold, world, tints);
    b->coin_text = Line(root, "Coins", left, 100, width, 90, 70, Ui::kBold, world, tints);
    std::array<engine::Text*, 3> counts{};
    // Unlike in the pack button, the row object is kept too, so the hints can be handled as one
    // piece.
    b->hintBadges = HintRow(root, left, 205, world, tints, counts);
    b->shuffle_text = counts[0];
    b->topHelp_text = counts[1];
    b->bottomHelp_text = counts[2];
    // Centred in the upper 290 and not in the full 420: the pill runs from 90 to 200, which leaves
    // the strip from 320 on to the timer.
    b->price_text = Price(root, 290, world, tints);
    b->timer_text = Line(root, "Timer", 30, 320, kW - 60, 70, 40, Ui::kRegular, world, tints);
    // Line aligns to the left; the timer spans the button and is centred, which the mirroring
    // below leaves as it is.
    b->timer_text->SetAlignment(TextAnchor::MiddleCenter);
    // Filled by position: limit, day, hour, minute, second. The order must match the fields of
    // `words`.
    b->words = {
        Term(InterfaceTerms::Name("MenuSheet/TimeLimit")), Term(InterfaceTerms::Name("MenuSheet/TimeDay")),
        Term(InterfaceTerms::Name("MenuSheet/TimeHour")), Term(InterfaceTerms::Name("MenuSheet/TimeMinute")),
        Term(InterfaceTerms::Name("MenuSheet/TimeSecond"))};
    // Taken from the same test that decides the mirroring, so the component and the layout agree
    // on the direction.
    b->isRTL = I2Helper::IsRTL();
    RightToLeftLayout::MirrorIfRightToLeft(*root);
    return parts;
}

// The component gets the name and the price; picture and note are the same for any offer, so they
// are set here and not handed on.
ShopButtonParts<RemoveAdsBtn> ShopArt::BuildNoAdsButton(engine::GameObject& parent, const GameWorld& world) {
    ShopButtonParts<RemoveAdsBtn> parts;
    auto& tints = parts.tints;
    engine::GameObject* root = Root(parent, "NoAds", kNoAdsHeight);
    ThemeTint::Keep(tints, *Ui::Paint(root, {}, 40, true), world.uiColor, &UIColor::stackLetter_normal);
    RemoveAdsBtn* b = parts.button = root->AddComponent<RemoveAdsBtn>();
    parts.press = root->AddComponent<engine::Button>();
    Picture(root, 30, 25, 150, "icon_no_ads");
    const float left = 210, width = kW - left - kPriceWidth - 60;
    b->name_text = Line(root, "Name", left, 30, width, 70, 50, Ui::kBold, world, tints);
    engine::Text* note = Line(root, "Note", left, 105, width, 64, 34, Ui::kRegular, world, tints);
    note->SetText(Term(InterfaceTerms::Name("MenuSheet/ShopNoAdsNote")));
    b->price_text = Price(root, kNoAdsHeight, world, tints);
    RightToLeftLayout::MirrorIfRightToLeft(*root);
    return parts;
}

// Builds everything but the confirm card. `card` is reused for each dialog in turn, so a piece
// belongs to the dialog opened last above it.
ShopParts ShopArt::Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world) {
    ShopParts parts;
    auto& tints = parts.tints;
    // The shop screen: its title over the background and the offers in a scrolling column.
    parts.object = Ui::Fill(s, canvas, "Shop");
    // Hidden before its content is added; the same goes for the dialogs, which Dialog hides
    // itself.
    parts.object->SetActive(false);
    Ui::Paint(Ui::Fill(s, parts.object, "Shade"), engine::Color::Black().WithAlpha(0.25f), 0, true);
    ThemeTint::Keep(tints,
                    *Ui::Label(s, Ui::Box(s, parts.object, "Title", 200, 50, 680, 130), "Text",
                               Term(InterfaceTerms::Name("MenuSheet/ShopTitle")), 80, {}, Ui::kBold),
                    world.uiColor, &UIColor::textColor);
    // Takes the rest of the 1920 high layout below the title: 210 + 1710.
    engine::GameObject* viewport = Ui::Box(s, parts.object, "Viewport", 0, 210, 1080, 1710);
    // Clips the offers that are scrolled beyond the viewport; without it they would run over the
    // title.
    viewport->AddComponent<engine::RectMask>();
    engine::GameObject* content = parts.content = s.CreateObject("Content", viewport);
    // Stretched across the viewport's width and hung from its top edge with the pivot at the top,
    // so added offers make the column grow downwards.
    content->rect().SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->rect().SetPivot({0.5f, 1.f});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    // The column places the offers but leaves their sizes alone; these come from Root.
    column->childControlWidth = false;
    column->childControlHeight = false;
    column->spacing = 32;
    column->padding.top = 20;
    column->padding.bottom = 80;
    column->childAlignment = TextAnchor::UpperCenter;
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
    // Makes the content as high as its column, which gives the scroll its range. Packs of 200 and
    // 310 need 20 + 200 + 32 + 310 + 80 = 642, less than the viewport's 1710, so there is nothing
    // to scroll yet.
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    ShopManager* manager = parts.manager = parts.object->AddComponent<ShopManager>();
    // The column is still empty: the manager gets it as the parent for the offers, and the scroll
    // with it.
    manager->container = content;
    manager->scroll = scroll;
    manager->coinPackSprites = {"pack_coins_1", "pack_coins_2", "pack_coins_3", "pack_coins_4"};

    // The special-package pop-up: one package button in its pop-up layout.
    engine::GameObject* card =
        Dialog(s, canvas, "SpecialPackage", 1000, 760, Term(InterfaceTerms::Name("MenuSheet/SpecialTitle")),
               world, tints, parts.special);
    parts.specialMenu = parts.special->AddComponent<SpecialPackageMenu>();
    // No layout group places the button here, so the holder has exactly its size and the button's
    // 0, 0 is the right spot. It ends at 590, and Close begins at 620.
    engine::GameObject* holder = Ui::Box(s, card, "Holder", 30, 170, kW, kPackageHeight);
    // The package's tints stay in specialButton.tints and are not in parts.tints; recolouring has
    // to cover both lists.
    parts.specialButton = BuildPackageButton(*holder, world, true);
    parts.specialMenu->popUpBtn = parts.specialButton.button;
    parts.specialClose = MenuButton(card, "Close", 500, 680, 420, 120,
                                    Term(InterfaceTerms::Name("MenuSheet/Close")), world, tints);

    // The theme offer: the background's preview, its title and text, and the button that puts it on.
    card = Dialog(s, canvas, "ThemeOffer", 900, 1240, "", world, tints, parts.themeOffer);
    ThemeOffer* theme = parts.theme = parts.themeOffer->AddComponent<ThemeOffer>();
    // Reaches the label through the names given in Dialog and Ui::Label; renaming "Title" or
    // "Text" there would make this chain fail on a null.
    theme->title_text = card->FindChild("Title")->FindChild("Text")->GetComponent<engine::Text>();
    // Centred on the 900 wide card (240 + 420 + 240); the preview leaves a rim of 10 of the frame
    // visible on each side.
    engine::GameObject* frame = Ui::Box(s, card, "Frame", 240, 170, 420, 640);
    Ui::Paint(frame, engine::Color::Black().WithAlpha(0.2f), 28);
    theme->preview_image =
        Ui::Paint(Ui::Box(s, frame, "Preview", 10, 10, 400, 620), engine::Color::White(), 20);
    engine::Text* body =
        Ui::Label(s, Ui::Box(s, card, "Content", 60, 830, 780, 140), "Text", "", 42, {}, Ui::kRegular);
    body->SetAutoSize(true);
    body->SetFontSizeRange(26, 42);
    ThemeTint::Keep(tints, *body, world.uiColor, &UIColor::letterColor);
    theme->content_text = body;
    // Runs from 970, where the text box ends, to 1110; Close follows from 1125 to 1215 on the 1240
    // high card.
    parts.themeUse = MenuButton(card, "Use", 450, 1040, 520, 140,
                                Term(InterfaceTerms::Name("MenuSheet/ThemeOfferUse")), world, tints);
    parts.themeClose = MenuButton(card, "Close", 450, 1170, 360, 90,
                                  Term(InterfaceTerms::Name("MenuSheet/Close")), world, tints);

    // After the shop: coins for a rewarded advert.
    card = Dialog(s, canvas, "AfterShop", 900, kAfterShopHeight,
                  Term(InterfaceTerms::Name("MenuSheet/AfterShopTitle")), world, tints, parts.afterShop);
    // On the dialog's root, like the other dialogs' components, so it is switched together with
    // the dialog.
    AfterShop* after = parts.after = parts.afterShop->AddComponent<AfterShop>();
    Ui::Paint(Ui::Centered(s, card, "Coin", 450, 280, 150, 150), Ui::kCoinGold, 75);
    engine::Text* reward =
        Ui::Label(s, Ui::Box(s, card, "Reward", 0, 370, 900, 100), "Text", "", 72, {}, Ui::kBold);
    ThemeTint::Keep(tints, *reward, world.uiColor, &UIColor::letterColor);
    after->reward_text = reward;
    engine::Text* text =
        Ui::Label(s, Ui::Box(s, card, "Content", 60, 480, 780, 130), "Text", "", 42, {}, Ui::kRegular);
    ThemeTint::Keep(tints, *text, world.uiColor, &UIColor::letterColor);
    after->content_text = text;
    // Kept as a string beside the still empty content_text. The lookup passes true where Term
    // passes false, so it cannot simply be replaced by Term.
    after->content =
        I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/AfterShopContent")), true);
    parts.afterAdvert = MenuButton(card, "Advert", 450, 720, 520, 140,
                                   Term(InterfaceTerms::Name("MenuSheet/AfterShopWatch")), world, tints);
    // The button's object and not the button, so the component can act on the whole of it, caption
    // included.
    after->advert_object = &parts.afterAdvert->gameObject();
    // Clear of the advert button above it and of the card's edge below.
    parts.afterClose = MenuButton(card, "Close", 450, kAfterShopHeight - 120, 360, 100,
                                  Term(InterfaceTerms::Name("MenuSheet/Close")), world, tints);
    return parts;
}

// Adds to parts that Build has already returned. Build starts from a fresh ShopParts, so assigning
// its result afterwards would drop the card. The colours are the fixed sheet ones, hence no tints
// and an unused world.
void ShopArt::BuildConfirmCard(engine::Scene& s, engine::GameObject* canvas, const GameWorld& /*world*/,
                               ShopParts& parts) {
    parts.confirm = Ui::Fill(s, canvas, "StoreConfirm");
    parts.confirm->SetActive(false);
    Ui::Paint(Ui::Fill(s, parts.confirm, "Scrim"), engine::Color::Black().WithAlpha(0.6f), 0, true);
    // Centred at 1400, so the card covers 1020 to 1780, the lower part of the screen.
    engine::GameObject* card = Ui::Centered(s, parts.confirm, "Card", 540, 1400, 940, 760);
    Ui::Paint(card, kSheetFace, 48, true);
    Ui::Label(s, Ui::Box(s, card, "Title", 0, 40, 940, 100), "Text",
              Term(InterfaceTerms::Name("MenuSheet/StoreConfirmTitle")), 54, kSheetInk, Ui::kBold);
    // Name and price are filled for each purchase through these fields; title, note and captions
    // are set once here.
    StoreConfirmCard* c = parts.card = parts.confirm->AddComponent<StoreConfirmCard>();
    c->name_text =
        Ui::Label(s, Ui::Box(s, card, "Name", 40, 160, 860, 90), "Text", "", 48, kSheetInk, Ui::kRegular);
    c->price_text =
        Ui::Label(s, Ui::Box(s, card, "Price", 40, 250, 860, 110), "Text", "", 76, kSheetInk, Ui::kBold);
    engine::Text* note =
        Ui::Label(s, Ui::Box(s, card, "Note", 40, 370, 860, 70), "Text",
                  Term(InterfaceTerms::Name("MenuSheet/StoreSandbox")), 32, kSheetNote, Ui::kRegular);
    // Lets a long translation shrink to 22 so that it fits its box.
    note->SetAutoSize(true);
    note->SetFontSizeRange(22, 32);
    // 470 is the middle of the 940 wide card. Buy ends at 610 and Cancel starts at 620.
    engine::GameObject* buy = Ui::Centered(s, card, "Buy", 470, 540, 640, 140);
    Ui::Paint(buy, kSheetBlue, 70, true);
    Ui::Label(s, buy, "Text", Term(InterfaceTerms::Name("MenuSheet/StoreBuy")), 56, engine::Color::White(),
              Ui::kBold);
    parts.confirmBuy = buy->AddComponent<engine::Button>();
    engine::GameObject* cancel = Ui::Centered(s, card, "Cancel", 470, 670, 640, 100);
    // The clear picture gives the button its full 640 by 100 area, though just the caption is
    // seen.
    Ui::Paint(cancel, engine::Color::Clear(), 0, true);
    Ui::Label(s, cancel, "Text", Term(InterfaceTerms::Name("MenuSheet/StoreCancel")), 48, kSheetBlue,
              Ui::kBold);
    parts.confirmCancel = cancel->AddComponent<engine::Button>();
}

}  // namespace tilefall
