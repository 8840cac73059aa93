#include "app/MainMenuArt.h"

#include <string>

#include "app/BarButtonArt.h"
#include "app/GameWorld.h"
#include "app/LetterTileArt.h"
#include "app/RightToLeftLayout.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "core/ApplySafeArea.h"
#include "core/IgnoreSafeArea.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "shell/AudioAction.h"
#include "shell/ButtonController.h"
#include "shell/GameNameCell.h"
#include "shell/GameNamePack.h"
#include "shell/MainMenu.h"
#include "shell/Setting.h"

namespace tilefall {

namespace {

constexpr int kNameCells = 10;
constexpr float kNameTile = 150;

// A round icon button's picture, in the theme's text colour (it sits on the menu colour).
void Icon(engine::Scene& s, engine::GameObject* button, const std::string& sprite, float size,
          const GameWorld& world, std::vector<ThemeTint*>& tints) {
    engine::GameObject* icon =
        Ui::Centered(s, button, "Icon", button->rect().size().x / 2, button->rect().size().y / 2, size, size);
    auto* image = icon->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->raycastTarget = false;
    ThemeTint::Keep(tints, *image, world.uiColor, &UIColor::textColor);
}

}  // namespace

MainMenuParts MainMenuArt::BuildMainMenu(engine::Scene& s, engine::GameObject* canvas,
                                         const GameWorld& world) {
    MainMenuParts parts;
    parts.object = Ui::Fill(s, canvas, "MainMenu");
    parts.menu = parts.object->AddComponent<MainMenu>();

    // The name tiles: GameNamePack places the cells around the middle of its rectangle.
    engine::GameObject* name = Ui::Centered(s, parts.object, "GameName", 540, 420, 1080, 420);
    parts.gameName = name->AddComponent<GameNamePack>();
    parts.gameName->gameName_string = std::string(InterfaceTerms::Name("MenuSheet/GameName"));
    // The tiles sit on a plate of the board's colour, as they do on the play screen.
    engine::GameObject* plate = Ui::Centered(s, name, "Plate", 540, 210, 0, 0);
    plate->rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    ThemeTint::Keep(parts.tints, *Ui::Paint(plate, {}, 44), world.uiColor, &UIColor::base_LayerBack);
    parts.gameName->backPlate = &plate->rect();
    parts.gameName->plateMargin = 24;
    for (int i = 0; i < kNameCells; ++i) {
        engine::GameObject* cellObject = Ui::Centered(s, name, "Cell" + std::to_string(i), 540, 130,
                                                      kNameTile, kNameTile * LetterTileArt::kHeightFactor);
        cellObject->rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        cellObject->rect().SetPivot({0.5f, 0.5f});
        // The tile is drawn a little smaller than its cell so that neighbours keep a gap.
        engine::GameObject* art =
            Ui::Centered(s, cellObject, "Art", kNameTile / 2, kNameTile * LetterTileArt::kHeightFactor / 2,
                         kNameTile - 12, (kNameTile - 12) * LetterTileArt::kHeightFactor);
        // The theme writes its tile colour as the name colour (ButtonManager::ColorController).
        LetterTileParts tile = LetterTileArt::Dress(s, art, kNameTile - 12, "", world.theme.btnGameColor,
                                                    world.extras.letterColor);
        LetterTileArt::KeepInTheme(tile, &UIColor::stackLetter_normal, world.uiColor, parts.tints);
        auto* cell = cellObject->AddComponent<GameNameCell>();
        cell->alphabetText = tile.letter;
        cell->objectRect = &cellObject->rect();
        cell->backgroundImage = tile.face;
        parts.gameName->allGameNameCells.push_back(cell);
    }
    // The name tiles fade with the main menu too (never recoloured as a button).
    parts.nameTiles = BarButtonArt::Wrap(s, name, "GameName", buttonEnum::gameName);
    return parts;
}

SettingParts MainMenuArt::BuildSettings(engine::Scene& s, engine::GameObject* canvas,
                                        const GameWorld& world) {
    SettingParts parts;
    parts.object = Ui::Fill(s, canvas, "Setting");
    parts.setting = parts.object->AddComponent<Setting>();
    // The menu opens with its sound.
    parts.openSound = parts.object->AddComponent<AudioAction>();
    parts.openSound->actionName = ItemEnum::menu_open;
    parts.openSound->isOnEnabale = true;
    parts.safeArea = parts.object->AddComponent<ApplySafeArea>();
    parts.object->SetActive(false);

    engine::GameObject* scrim = Ui::Fill(s, parts.object, "Scrim");
    Ui::Paint(scrim, engine::Color::Black().WithAlpha(0.5f), 0, true);
    parts.scrim = scrim->AddComponent<engine::Button>();
    parts.scrimSafeArea = scrim->AddComponent<IgnoreSafeArea>();

    // The card has the tiles' colours: their face and their letters.
    const UIColor& theme = world.uiColor;
    auto& tints = parts.tints;
    const auto ink = &UIColor::letterColor;
    // Six rows: music, sound, usage data, then the comfort settings.
    constexpr float kRowTop = 190, kRowStep = 150, kRowHeight = 130, kCloseY = 1185;
    engine::GameObject* panel = Ui::Centered(s, parts.object, "Card", 540, 960, 860, 1330);
    ThemeTint::Keep(tints, *Ui::Paint(panel, {}, 48, true), theme, &UIColor::stackLetter_normal);
    engine::GameObject* title = Ui::Box(s, panel, "Title", 0, 50, 860, 110);
    ThemeTint::Keep(
        tints,
        *Ui::Label(s, title, "Text",
                   I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/Settings")), false), 72, {},
                   Ui::kBold),
        theme, ink);

    auto rowBox = [&](const std::string& rowName, std::string_view term, int index, const char* icon) {
        engine::GameObject* r = Ui::Box(s, panel, rowName, 70, kRowTop + kRowStep * index, 720, kRowHeight);
        ThemeTint::Keep(tints, *Ui::Paint(r, {}, 36), theme, &UIColor::stackLetter_normal, 0.06f);
        engine::GameObject* glyph = Ui::Centered(s, r, "Glyph", 80, kRowHeight / 2, 84, 84);
        auto* glyphImage = glyph->AddComponent<engine::Image>();
        glyphImage->SetSprite(icon);
        glyphImage->raycastTarget = false;
        ThemeTint::Keep(tints, *glyphImage, theme, ink);
        engine::GameObject* label = Ui::Box(s, r, "Label", 150, 0, 325, kRowHeight);
        engine::Text* text = Ui::Label(s, label, "Text", I2Helper::FromTerm(std::string(term), false), 50, {},
                                       Ui::kBold, engine::TextAnchor::MiddleLeft);
        // Long names in some languages are drawn smaller rather than cut.
        text->SetAutoSize(true);
        text->SetFontSizeRange(30, 50);
        ThemeTint::Keep(tints, *text, theme, ink);
        return r;
    };
    auto row = [&](const std::string& rowName, std::string_view term, int index, const char* icon) {
        engine::GameObject* toggle =
            Ui::Centered(s, rowBox(rowName, term, index, icon), "Toggle", 600, kRowHeight / 2, 170, 95);
        auto* image = toggle->AddComponent<engine::Image>();
        image->SetSprite("toggle_on");
        image->raycastTarget = true;
        return std::pair{toggle, image};
    };
    auto [music, musicImage] = row("MusicRow", InterfaceTerms::Name("MenuSheet/Music"), 0, "icon_music");
    auto [sound, soundImage] = row("SoundRow", InterfaceTerms::Name("MenuSheet/Sound"), 1, "icon_sound");
    auto [analytics, analyticsImage] =
        row("AnalyticsRow", InterfaceTerms::Name("MenuSheet/Analytics"), 2, "icon_analytics");
    // The text size's button names the current size and steps to the next one.
    engine::GameObject* sizeRow =
        rowBox("TextSizeRow", InterfaceTerms::Name("MenuSheet/TextSize"), 3, "icon_text_size");
    engine::GameObject* sizeButton = Ui::Centered(s, sizeRow, "Toggle", 600, kRowHeight / 2, 200, 95);
    ThemeTint::Keep(tints, *Ui::Paint(sizeButton, {}, 47, true), theme, &UIColor::btnMenuColor);
    engine::Text* sizeValue = Ui::Label(s, sizeButton, "Text", "", 40, {}, Ui::kBold);
    sizeValue->rectTransform().SetSizeDelta({-40.f, 0.f});  // clear of the pill's round ends
    sizeValue->SetAutoSize(true);
    sizeValue->SetFontSizeRange(24, 40);
    ThemeTint::Keep(tints, *sizeValue, theme, &UIColor::textColor);
    auto [colourSafe, colourSafeImage] =
        row("ColourSafeRow", InterfaceTerms::Name("MenuSheet/ColourSafe"), 4, "icon_colour_safe");
    auto [motion, motionImage] =
        row("ReducedMotionRow", InterfaceTerms::Name("MenuSheet/ReducedMotion"), 5, "icon_motion");
    parts.musicToggle = music->AddComponent<engine::Button>();
    parts.soundToggle = sound->AddComponent<engine::Button>();
    parts.analyticsToggle = analytics->AddComponent<engine::Button>();
    parts.textSizeToggle = sizeButton->AddComponent<engine::Button>();
    parts.colourSafeToggle = colourSafe->AddComponent<engine::Button>();
    parts.reducedMotionToggle = motion->AddComponent<engine::Button>();
    // A right-to-left language reads the rows from the right: icon, label, then the switch, whose
    // "on" side is then its left.
    if (I2Helper::IsRTL()) {
        RightToLeftLayout::Mirror(*panel);
        for (engine::Image* toggle : {musicImage, soundImage, analyticsImage, colourSafeImage, motionImage})
            toggle->rectTransform().SetLocalScale({-1.f, 1.f});
    }
    parts.setting->musicBtn_image = musicImage;
    parts.setting->soundBtn_image = soundImage;
    parts.setting->analyticsBtn_image = analyticsImage;
    parts.setting->colourSafeBtn_image = colourSafeImage;
    parts.setting->reducedMotionBtn_image = motionImage;
    parts.setting->textSizeValue_text = sizeValue;
    parts.setting->textSizeNames = {
        I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/TextSizeNormal")), false),
        I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/TextSizeLarge")), false),
        I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/TextSizeLarger")), false)};
    parts.setting->toggleSprite = {"toggle_off", "toggle_on"};

    engine::GameObject* close = Ui::Centered(s, panel, "Close", 430, kCloseY, 400, 140);
    ThemeTint::Keep(tints, *Ui::Paint(close, {}, 70, true), theme, &UIColor::btnMenuColor);
    ThemeTint::Keep(
        tints,
        *Ui::Label(s, close, "Text",
                   I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/Close")), false), 56, {},
                   Ui::kBold),
        theme, &UIColor::textColor);
    parts.close = close->AddComponent<engine::Button>();

    // The social page and the web page, round buttons either side of Close (hidden until the
    // menu opens with a link for them).
    auto link = [&](const std::string& linkName, float x, const char* icon) {
        engine::GameObject* b = Ui::Centered(s, panel, linkName, x, kCloseY, 130, 130);
        ThemeTint::Keep(tints, *Ui::Paint(b, {}, 65, true), theme, &UIColor::btnMenuColor);
        Icon(s, b, icon, 72, world, tints);
        b->SetActive(false);
        return b;
    };
    engine::GameObject* insta = link("SocialPage", 125, "icon_social");
    engine::GameObject* home = link("HomePage", 735, "icon_home");
    parts.setting->instaBtn_object = insta;
    parts.setting->homeBtn_object = home;
    parts.socialPage = insta->AddComponent<engine::Button>();
    parts.homePage = home->AddComponent<engine::Button>();
    return parts;
}

BarParts MainMenuArt::BuildBarButtons(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world) {
    BarParts parts;
    parts.layer = Ui::Fill(s, canvas, "BarButtons");
    engine::GameObject* layer = parts.layer;
    const engine::Color menu = world.theme.btnMenuColor;

    // The start button: a pill with a darker front edge, the caption names the level.
    BarButtonParts start = BarButtonArt::Make(s, layer, "StartButton", buttonEnum::start, colorEnum::basic,
                                              {540, 1190, 640, 170, 85, menu}, true);
    engine::GameObject* edge = Ui::Box(s, start.object, "Edge", 0, 22, 640, 170);
    ThemeTint::Keep(parts.tints, *Ui::Paint(edge, {}, 85), world.uiColor, &UIColor::btnMenuColor, 0.25f);
    edge->SetSiblingIndex(0);
    engine::GameObject* face = Ui::Box(s, start.object, "Face", 0, 0, 640, 170);
    Ui::Paint(face, menu, 85);
    parts.startCaption = Ui::Label(s, face, "StartCaption", "", 68, {}, Ui::kBold);
    ThemeTint::Keep(parts.tints, *parts.startCaption, world.uiColor, &UIColor::textColor);
    // The face is what takes the theme colour (the button's controller); the edge follows the theme.
    start.controller->otherBasicImage = face->GetComponent<engine::Image>();
    start.object->GetComponent<engine::Image>()->SetColor(engine::Color::Clear());
    parts.buttons.push_back(start);

    BarButtonParts setting = BarButtonArt::Make(s, layer, "SettingButton", buttonEnum::setting,
                                                colorEnum::basic, {540, 1720, 150, 150, 75, menu}, true);
    Icon(s, setting.object, "icon_settings", 84, world, parts.tints);
    parts.buttons.push_back(setting);

    // The back button is a menu button like the coin counter across the top.
    BarButtonParts back = BarButtonArt::Make(s, layer, "BackButton", buttonEnum::back, colorEnum::basic,
                                             {90, 80, 120, 120, 60, menu}, true);
    Icon(s, back.object, "icon_back", 64, world, parts.tints);
    parts.buttons.push_back(back);

    // The main menu's button that opens the background menu, beside the settings button (the row
    // of round buttons is centred: levels, backgrounds, settings, invite, language).
    BarButtonParts background = BarButtonArt::Make(s, layer, "BackgroundButton", buttonEnum::background,
                                                   colorEnum::basic, {330, 1720, 150, 150, 75, menu}, true);
    Icon(s, background.object, "icon_backgrounds", 84, world, parts.tints);
    parts.buttons.push_back(background);

    // The level list and the language menu, at either end of the row.
    BarButtonParts levels = BarButtonArt::Make(s, layer, "LevelsButton", buttonEnum::levels, colorEnum::basic,
                                               {120, 1720, 150, 150, 75, menu}, true);
    Icon(s, levels.object, "icon_levels", 84, world, parts.tints);
    parts.buttons.push_back(levels);
    BarButtonParts language = BarButtonArt::Make(s, layer, "LanguageButton", buttonEnum::language,
                                                 colorEnum::basic, {960, 1720, 150, 150, 75, menu}, true);
    Icon(s, language.object, "icon_language", 84, world, parts.tints);
    parts.buttons.push_back(language);

    // The invite button: its face (and its presses) show only from the Invite group's level on
    // (InviteBtn), so the bar button itself is clear.
    BarButtonParts invite = BarButtonArt::Make(s, layer, "InviteButton", buttonEnum::invite, colorEnum::basic,
                                               {750, 1720, 150, 150, 75, engine::Color::Clear()}, true);
    parts.inviteFace = Ui::Fill(s, invite.object, "Face");
    Ui::Paint(parts.inviteFace, menu, 75);
    Icon(s, parts.inviteFace, "icon_invite", 84, world, parts.tints);
    invite.controller->otherBasicImage = parts.inviteFace->GetComponent<engine::Image>();
    parts.buttons.push_back(invite);

    // A right-to-left language reads the bar from the right: the back button stands at the top
    // right and points the way such a reader goes back.
    if (I2Helper::IsRTL()) {
        RightToLeftLayout::Mirror(*layer);
        back.object->FindChild("Icon")->rect().SetLocalScale({-1.f, 1.f});
    }
    return parts;
}

}  // namespace tilefall
