#include "app/WordsPotArt.h"

#include <string>

#include "app/BarButtonArt.h"
#include "app/GameWorld.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "play/FillAmountManager.h"
#include "play/HelpButtonEnable.h"
#include "play/WordsPotMenu.h"
#include "shell/ButtonController.h"

namespace tilefall {

namespace {

constexpr float kButton = 150.f;
constexpr float kFace = 118.f;
constexpr float kRowSpacing = 14.f;

engine::Image* Disc(engine::Scene& s, engine::GameObject* parent, const std::string& name, float cx, float cy,
                    float w, float h) {
    engine::Image* image = Ui::Paint(Ui::Centered(s, parent, name, cx, cy, w, h), {});
    image->SetSprite("shape:circle");
    return image;
}

// A small pot in the letters' ink: a round body, a neck and a rim.
void PotIcon(engine::Scene& s, engine::GameObject* face, const GameWorld& world,
             std::vector<ThemeTint*>& tints) {
    const float c = kFace / 2;
    ThemeTint::Keep(tints, *Disc(s, face, "PotBody", c, c + 10, 66, 56), world.uiColor,
                    &UIColor::letterColor);
    ThemeTint::Keep(tints, *Ui::Paint(Ui::Centered(s, face, "PotNeck", c, c - 22, 38, 16), {}, 6),
                    world.uiColor, &UIColor::letterColor);
    ThemeTint::Keep(tints, *Ui::Paint(Ui::Centered(s, face, "PotRim", c, c - 30, 56, 12), {}, 6),
                    world.uiColor, &UIColor::letterColor);
}

}  // namespace

WordsPotParts WordsPotArt::BuildButton(engine::Scene& s, engine::GameObject* hintBar,
                                       const GameWorld& world) {
    WordsPotParts parts;
    // A bar button of the play screen like the hints: the holder fades with the menu, the button's
    // visibility keeps it from level 2 on (or once the first level's guide unlocked it).
    // After the hints in reading order: mirrored, as the hint bar is, in right-to-left languages.
    const float x = I2Helper::IsRTL() ? 1080.f - 720.f : 720.f;
    parts.button =
        BarButtonArt::Make(s, hintBar, "HintPot", buttonEnum::bonusWord, colorEnum::light,
                           {x, 85, kButton, kButton, kButton / 2, world.theme.btnGameColor, false}, false);
    engine::GameObject* holder = parts.button.object;
    // The holder is the gauge's track, a pale ring of the gauge's colour; the face inside it takes
    // the theme's button colour.
    ThemeTint::Keep(parts.tints, *holder->GetComponent<engine::Image>(), world.uiColor,
                    &UIColor::stackLetter_selected, 0.f, 0.3f);
    engine::GameObject* button = Ui::Fill(s, holder, "PotButton");
    button->tag = "wordspot";
    Ui::Paint(button, engine::Color::Clear(), kButton / 2, true);
    parts.buttonObject = button;

    engine::Image* circle = Disc(s, button, "Gauge", kButton / 2, kButton / 2, kButton, kButton);
    circle->SetType(engine::ImageType::Filled);
    circle->SetFillMethod(engine::FillMethod::Radial360);
    circle->SetFillOrigin(2);  // from the top
    circle->SetFillAmount(0.f);
    ThemeTint::Keep(parts.tints, *circle, world.uiColor, &UIColor::stackLetter_selected);
    engine::Image* face = Disc(s, button, "Face", kButton / 2, kButton / 2, kFace, kFace);
    face->SetColor(world.theme.btnGameColor);
    parts.button.controller->otherBasicImage = face;
    PotIcon(s, &face->gameObject(), world, parts.tints);

    parts.press = button->AddComponent<engine::Button>();
    parts.visibility = button->AddComponent<HelpButtonEnable>();
    parts.visibility->isHelpBtn = false;
    parts.menu = button->AddComponent<WordsPotMenu>();
    parts.gauge = button->AddComponent<FillAmountManager>();
    parts.gauge->barImage = circle;
    parts.gauge->wordsPotMenu_script = parts.menu;
    parts.menu->fillAmountManager_script = parts.gauge;
    parts.menu->circleBar_image = circle;
    return parts;
}

engine::GameObject* WordsPotArt::WordRow(engine::GameObject& list, const UIColor& colors,
                                         std::vector<ThemeTint*>& tints) {
    engine::Scene& s = list.scene();
    engine::GameObject* row = s.CreateObject("Word" + std::to_string(list.childCount()), &list);
    row->rect().SetSizeDelta({kRowWidth, kRowHeight});
    ThemeTint::Keep(tints, *Ui::Paint(row, {}, kRowHeight / 2), colors, &UIColor::stackLetter_normal);
    engine::Text* text = Ui::Label(s, row, "Text", "", 44, {}, Ui::kBold);
    text->SetAutoSize(true);
    text->SetFontSizeRange(24, 44);
    ThemeTint::Keep(tints, *text, colors, &UIColor::letterColor);
    return row;
}

void WordsPotArt::BuildMenu(engine::Scene& s, engine::GameObject* screen, const GameWorld& world,
                            WordsPotParts& parts) {
    engine::GameObject* popup = Ui::Fill(s, screen, "WordsPotMenu");
    popup->AddComponent<engine::Canvas>()->SetSortingOrder(20);
    parts.popup = popup;
    engine::GameObject* scrim = Ui::Fill(s, popup, "Scrim");
    Ui::Paint(scrim, engine::Color::Black().WithAlpha(0.5f), 0, true);
    parts.scrim = scrim->AddComponent<engine::Button>();

    // The card has the top board's colour, which the theme's texts read on.
    engine::GameObject* card = Ui::Centered(s, popup, "Card", 540, 960, 880, 1180);
    ThemeTint::Keep(parts.tints, *Ui::Paint(card, {}, 48, true), world.uiColor, &UIColor::base_LayerTop);
    const auto label = [&](const std::string& name, std::string_view term, float top, float height,
                           float size, const char* font) {
        engine::GameObject* box = Ui::Box(s, card, name, 60, top, 760, height);
        engine::Text* text =
            Ui::Label(s, box, "Text", I2Helper::FromTerm(std::string(term), false), size, {}, font);
        // One line: a wrapped right-to-left text would break in display order.
        text->SetWordWrap(false);
        text->SetAutoSize(true);
        text->SetFontSizeRange(size * 0.6f, size);
        ThemeTint::Keep(parts.tints, *text, world.uiColor, &UIColor::textColor);
        return box;
    };
    label("Title", InterfaceTerms::Name("MenuSheet/WordsPotTitle"), 50, 100, 68, Ui::kBold);
    label("Info", InterfaceTerms::Name("MenuSheet/WordsPotInfo"), 170, 80, 44, Ui::kRegular);

    // The gauge as a bar (filled from the reading side) and the coins a full gauge pays.
    engine::GameObject* bar = Ui::Box(s, card, "Bar", 60, 300, 560, 56);
    ThemeTint::Keep(parts.tints, *Ui::Paint(bar, {}, 28), world.uiColor, &UIColor::base_LayerBack);
    engine::Image* fill = Ui::Paint(Ui::Fill(s, bar, "Fill"), {}, 28);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillOrigin(I2Helper::IsRTL() ? 1 : 0);
    ThemeTint::Keep(parts.tints, *fill, world.uiColor, &UIColor::stackLetter_selected);
    engine::GameObject* reward = Ui::Box(s, card, "Reward", 640, 286, 180, 84);
    Ui::Paint(reward, Ui::kCoinGold, 42);
    engine::Text* coins = Ui::Label(s, reward, "Text", "", 44, engine::Color::Hex(0x1B1B1B), Ui::kBold);
    if (I2Helper::IsRTL()) {
        bar->rect().SetAnchoredPosition({260, -300});
        reward->rect().SetAnchoredPosition({60, -286});
    }

    // This level's pot words, one a row, scrolling when there are many; the rows lie on the stack
    // board's colour as tiles do.
    engine::GameObject* panel = Ui::Box(s, card, "Words", 60, 400, 760, 620);
    ThemeTint::Keep(parts.tints, *Ui::Paint(panel, {}, 36), world.uiColor, &UIColor::base_LayerBack);
    engine::GameObject* viewport = Ui::Box(s, card, "Viewport", 60, 420, 760, 580);
    viewport->AddComponent<engine::RectMask>();
    engine::GameObject* content = s.CreateObject("Content", viewport);
    content->rect().SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->rect().SetPivot({0.5f, 1.f});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->childControlWidth = false;
    column->childControlHeight = false;
    column->spacing = kRowSpacing;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    // While there are none, a row in their place says so (texts of the theme do not read on the
    // stack board's colour; the letters on a tile's face do).
    engine::GameObject* empty =
        Ui::Centered(s, card, "Empty", 440, 420 + kRowHeight / 2, kRowWidth, kRowHeight);
    ThemeTint::Keep(parts.tints, *Ui::Paint(empty, {}, kRowHeight / 2), world.uiColor,
                    &UIColor::stackLetter_normal);
    engine::Text* emptyText =
        Ui::Label(s, empty, "Text",
                  I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/WordsPotEmpty")), false), 36,
                  {}, Ui::kRegular);
    emptyText->SetAutoSize(true);
    emptyText->SetFontSizeRange(22, 36);
    ThemeTint::Keep(parts.tints, *emptyText, world.uiColor, &UIColor::letterColor);

    engine::GameObject* close = Ui::Centered(s, card, "Close", 440, 1090, 420, 120);
    ThemeTint::Keep(parts.tints, *Ui::Paint(close, {}, 60, true), world.uiColor,
                    &UIColor::stackLetter_selected);
    parts.close = close->AddComponent<engine::Button>();
    ThemeTint::Keep(
        parts.tints,
        *Ui::Label(s, close, "Text",
                   I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/Close")), false), 48, {},
                   Ui::kBold),
        world.uiColor, &UIColor::letterColor);

    WordsPotMenu* menu = parts.menu;
    menu->wordPotMenu_object = popup;
    menu->progressBar_image = fill;
    menu->coin_text = coins;
    menu->listParent = content;
    menu->emptyList_object = empty;
    popup->SetActive(false);
}

}  // namespace tilefall
