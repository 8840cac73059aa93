/*
 * Builds the ranking page as a tree of game objects and stores the pointers that other code needs
 * in TournamentParts. BuildPage lays out title, banner and list from top to bottom, then adds the
 * two dialogs, and links the managers to each other last, when all of them exist. The small
 * helpers above it each make one kind of piece, and most colours go through ThemeTint::Keep, which
 * collects the tints in parts.tints. Page and dialogs start inactive. Positions are in a layout
 * 1080 wide, measured from the parent's top left corner.
 */
#include "app/TournamentPageArt.h"

#include <string>

#include "app/GameWorld.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/TextInput.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "tournament/TournamentInfoDialogManager.h"
#include "tournament/TournamentList.h"
#include "tournament/TournamentListItem.h"
#include "tournament/TournamentManager.h"
#include "tournament/TournamentNameDialogManager.h"
#include "tournament/TournamentPageLayoutManager.h"

namespace tilefall {

namespace {

// All rows are created up front with the page, whatever the number of players.
constexpr int kRows = 100;
// Also the top of the banner, and the base from which the list's top is measured, so a change here
// moves all three together.
constexpr float kTitleHeight = 300;
// The Close button is placed from this value: its centre is at 1220 - 120 = 1100, which leaves 50
// below its 140 high pill.
constexpr float kInfoHeight = 1220;
// Row texts sit on the rows' own light pictures, in every theme.
constexpr engine::Color kRowInk = engine::Color::Hex(0x1F2430);

// Pictures take no raycasts, so a tap on an icon or avatar reaches the button it lies on. An empty
// sprite name is passed where the picture is chosen later, as for the avatars.
engine::Image* Picture(engine::GameObject* o, const std::string& sprite) {
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    image->raycastTarget = false;
    return image;
}

engine::Text* Line(engine::Scene& s, engine::GameObject* parent, const std::string& name, float left,
                   float top, float width, float height, float size, const char* font,
                   engine::TextAnchor anchor) {
    engine::GameObject* box = Ui::Box(s, parent, name, left, top, width, height);
    return Ui::Label(s, box, "Text", "", size, kRowInk, font, anchor);
}

TournamentListItem* Row(engine::Scene& s, engine::GameObject* content, int index, TournamentParts& parts) {
    engine::GameObject* row =
        Ui::Box(s, content, "Row" + std::to_string(index), 40, 0, 1000, TournamentPageArt::kRowHeight);
    // Mirrored about its middle in right-to-left languages.
    row->rect().SetPivot({0.5f, 0.5f});
    auto* item = row->AddComponent<TournamentListItem>();
    item->BGImage = row->AddComponent<engine::Image>();
    item->BGImage->raycastTarget = true;
    parts.rowButtons.push_back(row->AddComponent<engine::Button>());
    item->rankText = Line(s, row, "Rank", 20, 0, 120, 142, 54, Ui::kBold, engine::TextAnchor::MiddleCenter);
    // Centred at 205 and 110 wide, the avatar covers 150 to 260, between the rank (20 to 140) and
    // the name (from 280). The height 71 is the middle of the 142 high texts.
    engine::GameObject* avatar = Ui::Centered(s, row, "Avatar", 205, 71, 110, 110);
    item->AvatarImage = Picture(avatar, "");
    item->nameText = Line(s, row, "Name", 280, 0, 400, 142, 48, Ui::kBold, engine::TextAnchor::MiddleLeft);
    // The prize of the rank: a coin and its amount (hidden without a prize).
    item->coinsText = Line(s, row, "Coins", 690, 36, 130, 70, 40, Ui::kBold, engine::TextAnchor::MiddleRight);
    // The coin is a child of the amount's text object and not of the row, so deactivating that one
    // object hides both.
    engine::GameObject* coin = Ui::Centered(s, &item->coinsText->gameObject(), "Coin", 150, 35, 44, 44);
    Ui::Paint(coin, Ui::kCoinGold, 22);
    item->pointsText =
        Line(s, row, "Points", 850, 0, 90, 142, 46, Ui::kBold, engine::TextAnchor::MiddleRight);
    Picture(Ui::Centered(s, row, "Star", 962, 71, 52, 52), "icon_star");
    return item;
}

// Makes an empty text in its own box on a dialog card. The colour is left at its default because
// the tint supplies it from letterColor.
engine::Text* CardText(engine::Scene& s, engine::GameObject* card, const std::string& name, float left,
                       float top, float width, float height, float size, const char* font,
                       engine::TextAnchor anchor, const GameWorld& world, std::vector<ThemeTint*>& tints) {
    engine::GameObject* box = Ui::Box(s, card, name, left, top, width, height);
    engine::Text* t = Ui::Label(s, box, "Text", "", size, {}, font, anchor);
    // Right-to-left texts are fixed line by line, so their lines are broken in the sheet.
    t->SetWordWrap(!I2Helper::IsRTL());
    ThemeTint::Keep(tints, *t, world.uiColor, &UIColor::letterColor);
    return t;
}

// Shared frame of both dialogs: an inactive root filling the page, a half transparent scrim, and a
// centred card. The scrim is created before the card so that the card lies above it. scrimPress
// may be null, and the scrim then gets no button; cardOut is written unconditionally and must not
// be null.
engine::GameObject* Overlay(engine::Scene& s, engine::GameObject* page, const std::string& name, float height,
                            const GameWorld& world, std::vector<ThemeTint*>& tints,
                            engine::Button** scrimPress, engine::GameObject** cardOut) {
    engine::GameObject* root = Ui::Fill(s, page, name);
    root->SetActive(false);
    engine::GameObject* scrim = Ui::Fill(s, root, "Scrim");
    Ui::Paint(scrim, engine::Color::Black().WithAlpha(0.5f), 0, true);
    if (scrimPress) *scrimPress = scrim->AddComponent<engine::Button>();
    engine::GameObject* card = Ui::Centered(s, root, "Card", 540, 960, 900, height);
    ThemeTint::Keep(tints, *Ui::Paint(card, {}, 48, true), world.uiColor, &UIColor::stackLetter_normal);
    *cardOut = card;
    return root;
}

// A button with round ends, as the radius 70 is half the height 140. caption and face are optional
// outputs and may be null. The face takes its colour from the theme once, here, while the caption
// is registered as a tint.
engine::Button* Pill(engine::Scene& s, engine::GameObject* card, const std::string& name, float cx, float cy,
                     float width, engine::Text** caption, engine::Image** face, const GameWorld& world,
                     std::vector<ThemeTint*>& tints) {
    engine::GameObject* b = Ui::Centered(s, card, name, cx, cy, width, 140);
    engine::Image* image = Ui::Paint(b, world.theme.btnMenuColor, 70, true);
    if (face) *face = image;
    engine::Text* label = Ui::Label(s, b, "Text", "", 56, {}, Ui::kBold);
    ThemeTint::Keep(tints, *label, world.uiColor, &UIColor::textColor);
    if (caption) *caption = label;
    return b->AddComponent<engine::Button>();
}

// A round icon button: the radius 55 is half of the 110 side, and the icon sits at the centre, 55,
// 55.
engine::Button* Round(engine::Scene& s, engine::GameObject* parent, const std::string& name, float cx,
                      float cy, const std::string& icon, const GameWorld& world,
                      std::vector<ThemeTint*>& tints) {
    engine::GameObject* b = Ui::Centered(s, parent, name, cx, cy, 110, 110);
    ThemeTint::Keep(tints, *Ui::Paint(b, {}, 55, true), world.uiColor, &UIColor::btnMenuColor);
    engine::GameObject* glyph = Ui::Centered(s, b, "Icon", 55, 55, 60, 60);
    ThemeTint::Keep(tints, *Picture(glyph, icon), world.uiColor, &UIColor::textColor);
    return b->AddComponent<engine::Button>();
}

// Builds the info dialog and hands its texts to the manager, which sits on the overlay's root and
// has that same root as its dialog. Titles and descriptions stay empty here; the Close caption is
// filled at once, since no pointer to it is kept.
void BuildInfo(engine::Scene& s, engine::GameObject* page, const GameWorld& world, TournamentParts& parts) {
    auto& tints = parts.tints;
    engine::GameObject* card = nullptr;
    engine::Button* scrim = nullptr;
    engine::GameObject* root = Overlay(s, page, "TournamentInfo", kInfoHeight, world, tints, &scrim, &card);
    auto* info = root->AddComponent<TournamentInfoDialogManager>();
    parts.info = info;
    info->dialog = root;
    info->TitleText = CardText(s, card, "Title", 60, 40, 780, 100, 64, Ui::kBold,
                               engine::TextAnchor::MiddleCenter, world, tints);
    info->DescriptionText = CardText(s, card, "Description", 60, 150, 780, 150, 46, Ui::kRegular,
                                     engine::TextAnchor::MiddleCenter, world, tints);
    // Centred at 630 and 620 high, the body covers 320 to 940 of the card, below the description,
    // which ends at 300, and above the Close pill, which starts at 1030.
    engine::GameObject* body = Ui::Centered(s, card, "Content", 450, 630, 900, 620);
    info->Content = body;
    const char* icons[] = {"icon_star", "icon_trophy", "icon_info"};
    engine::Text** titles[] = {&info->PointsItemTitleText, &info->RankItemTitleText,
                               &info->TimeItemTitleText};
    engine::Text** descriptions[] = {&info->PointsItemDescriptionText, &info->RankItemDescriptionText,
                                     &info->TimeItemDescriptionText};
    // The three arrays run in parallel, so entry i of each must mean the same item. The double
    // pointers let the loop fill the manager's own fields. Items are 200 apart: the last one
    // starts at 400 and its description ends at 400 + 96 + 100 = 596, within the body's 620.
    for (int i = 0; i < 3; ++i) {
        const float top = 200.f * static_cast<float>(i);
        engine::GameObject* disc = Ui::Centered(s, body, "Icon" + std::to_string(i), 110, top + 95, 120, 120);
        ThemeTint::Keep(tints, *Ui::Paint(disc, {}, 60), world.uiColor, &UIColor::btnMenuColor);
        engine::GameObject* glyph = Ui::Centered(s, disc, "Glyph", 60, 60, 70, 70);
        // Each glyph in the caption colour of its disc (the gold star alone is lost on light discs).
        ThemeTint::Keep(tints, *Picture(glyph, icons[i]), world.uiColor, &UIColor::textColor);
        *titles[i] = CardText(s, body, "ItemTitle" + std::to_string(i), 200, top + 30, 640, 64, 46, Ui::kBold,
                              engine::TextAnchor::MiddleLeft, world, tints);
        *descriptions[i] = CardText(s, body, "ItemDescription" + std::to_string(i), 200, top + 96, 640, 100,
                                    38, Ui::kRegular, engine::TextAnchor::UpperLeft, world, tints);
    }
    engine::Text* close = nullptr;
    // Below the last item's description with room to spare, clear of the card's bottom edge.
    parts.infoClose = Pill(s, card, "Close", 450, kInfoHeight - 120, 400, &close, nullptr, world, tints);
    close->SetText(I2Helper::FromTerm(std::string(InterfaceTerms::Name("TournamentSheet/Ok")), false));
    parts.infoScrim = scrim;
}

// Builds the nickname dialog. It passes null for the scrim's button, so unlike in the info dialog
// a tap beside the card presses nothing. The arrows stand at 230 and 670, each 220 from the
// avatar's centre at 450.
void BuildName(engine::Scene& s, engine::GameObject* page, const GameWorld& world, TournamentParts& parts) {
    auto& tints = parts.tints;
    engine::GameObject* card = nullptr;
    engine::GameObject* root = Overlay(s, page, "TournamentName", 1040, world, tints, nullptr, &card);
    auto* name = root->AddComponent<TournamentNameDialogManager>();
    parts.name = name;
    name->dialog = root;
    name->TitleText = CardText(s, card, "Title", 60, 40, 780, 100, 60, Ui::kBold,
                               engine::TextAnchor::MiddleCenter, world, tints);
    name->DescriptionText = CardText(s, card, "Description", 60, 150, 780, 140, 44, Ui::kRegular,
                                     engine::TextAnchor::MiddleCenter, world, tints);
    engine::GameObject* avatar = Ui::Centered(s, card, "Avatar", 450, 420, 200, 200);
    name->avatarImage = Picture(avatar, "");
    parts.namePrevious = Round(s, card, "Previous", 230, 420, "icon_arrow_left", world, tints);
    parts.nameNext = Round(s, card, "Next", 670, 420, "icon_arrow_right", world, tints);
    // The name field: a light pill with the text and a caret after its last letter.
    engine::GameObject* field = Ui::Box(s, card, "NameField", 90, 570, 720, 130);
    Ui::Paint(field, engine::Color::Hex(0xFFFFFF), 65, true);
    // Inset by 50 on both sides of the 720 wide field, which keeps the text clear of the pill's
    // round ends.
    engine::GameObject* textBox = Ui::Box(s, field, "Input", 50, 0, 620, 130);
    auto* shown =
        Ui::Label(s, textBox, "Text", "", 54, kRowInk, Ui::kRegular, engine::TextAnchor::MiddleLeft);
    // Keeps the letters at size 54 however long the name gets, to match the caret's fixed height
    // of 70.
    shown->SetAutoSize(false);
    engine::GameObject* caret = Ui::Centered(s, textBox, "Caret", 0, 65, 5, 70);
    Ui::Paint(caret, kRowInk);
    auto* input = textBox->AddComponent<engine::TextInput>();
    input->textComponent = shown;
    input->caret = caret->GetComponent<engine::Image>();
    name->NameInput = input;
    engine::Text* ok = nullptr;
    // The face is passed out as well, so the manager can reach the button's picture along with its
    // caption. Ok covers 120 to 480 and Close 510 to 770.
    parts.nameOk = Pill(s, card, "Ok", 300, 880, 360, &ok, &name->OkBtnImage, world, tints);
    name->OkBtnText = ok;
    engine::Text* close = nullptr;
    parts.nameClose = Pill(s, card, "Close", 640, 880, 260, &close, nullptr, world, tints);
    // The UTF-8 bytes of the multiplication sign, used as a closing cross; it needs no
    // translation.
    close->SetText("\xC3\x97");
}

}  // namespace

// Builds the whole page under canvas and fills the page's part of parts. Order matters twice:
// later siblings lie above earlier ones, and the links at the end need the pointers set before
// them.
void TournamentPageArt::BuildPage(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world,
                                  TournamentParts& parts) {
    auto& tints = parts.tints;
    engine::GameObject* page = Ui::Fill(s, canvas, "TournamentPage");
    parts.page = page;
    page->SetActive(false);
    ThemeTint::Keep(tints, *Ui::Paint(page, {}, 0, true), world.uiColor, &UIColor::base_LayerTop);
    parts.pageManager = page->AddComponent<TournamentManager>();

    engine::GameObject* title = Ui::Box(s, page, "Title", 0, 0, 1080, kTitleHeight);
    // Between the back button and the coin counter, which change sides in right-to-left languages.
    const float titleLeft = I2Helper::IsRTL() ? 1080 - 170 - 600 : 170;
    engine::GameObject* titleText = Ui::Box(s, title, "Name", titleLeft, 40, 600, 120);
    parts.pageManager->TitleText = Ui::Label(s, titleText, "Text", "", 64, {}, Ui::kBold);
    ThemeTint::Keep(tints, *parts.pageManager->TitleText, world.uiColor, &UIColor::textColor);
    engine::GameObject* timer = Ui::Centered(s, title, "Timer", 540, 230, 380, 96);
    ThemeTint::Keep(tints, *Ui::Paint(timer, {}, 48), world.uiColor, &UIColor::btnMenuColor);
    parts.pageManager->TimerText = Ui::Label(s, timer, "Text", "", 52, {}, Ui::kBold);
    ThemeTint::Keep(tints, *parts.pageManager->TimerText, world.uiColor, &UIColor::textColor);

    // The banner covers 300 to 916, while the list's view starts at 870 and so overlaps it by 46.
    // The content's top padding of 70 puts the first row at 940, just below the picture.
    engine::GameObject* banner = Ui::Box(s, page, "Banner", 0, kTitleHeight, 1080, 616);
    Picture(banner, "tournament_banner")->SetPreserveAspect(false);
    parts.infoButton = Round(s, banner, "Info", 990, 80, "icon_info", world, tints);

    // The list: a clipped viewport whose content holds every row, laid out once.
    engine::GameObject* view = Ui::Box(s, page, "ScrollView", 0, kTitleHeight + 570, 1080, 1050);
    view->AddComponent<engine::RectMask>();
    auto* group = view->AddComponent<engine::CanvasGroup>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    engine::GameObject* content = Ui::Box(s, view, "Content", 0, 0, 1080, 0);
    // Anchored to the view's top edge with its pivot there and stretched over its width, so the
    // content grows downwards from the first row. Its height of 0 is a start value for the fitter
    // to replace.
    content->rect().SetAnchors({0, 1}, {1, 1});
    content->rect().SetPivot({0.5f, 1});
    content->rect().SetSizeDelta({0, 0});
    content->rect().SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding.top = 70;
    layout->padding.bottom = 40;
    // With rows 1000 wide this leaves 40 free on either side of the 1080.
    layout->padding.left = 40;
    layout->spacing = kRowGap;
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    scroll->viewport = view;
    parts.list = view->AddComponent<TournamentList>();
    parts.list->touch = group;
    parts.list->scrollRect = scroll;
    parts.list->contentLayout = layout;
    parts.list->contentFitter = fitter;
    parts.list->itemStyleManager = parts.pageManager;
    parts.pageManager->tournamentList = parts.list;
    for (int i = 0; i < kRows; ++i) parts.list->items.push_back(Row(s, content, i, parts));
    // Switched off once the rows exist, as an enabled group would put rows back in their slots
    // each time it ran. The list holds pointers to both components and can enable them when it
    // needs a layout.
    layout->SetEnabled(false);
    fitter->SetEnabled(false);

    parts.pageLayout = page->AddComponent<TournamentPageLayoutManager>();
    parts.pageLayout->titleRect = &title->rect();
    parts.pageLayout->bannerRect = &banner->rect();
    parts.pageLayout->scrollViewRect = &view->rect();

    // The dialogs come after the list so that they lie above it. These calls also set parts.info
    // and parts.name, which the links below read.
    BuildInfo(s, page, world, parts);
    BuildName(s, page, world, parts);
    parts.pageManager->tournamentInfoDialogManager = parts.info;
    parts.pageManager->tournamentNameDialogManager = parts.name;
    for (TournamentListItem* item : parts.list->items) item->tournamentManager = parts.pageManager;
    parts.info->tournamentManager = parts.pageManager;
    parts.name->tournamentManager = parts.pageManager;
}

}  // namespace tilefall
