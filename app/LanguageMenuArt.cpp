/*
 * Builds the language menu as a scrim and a card with six language buttons and a close button,
 * under one root that is made inactive before they are added. The card's height follows from the
 * number of languages, and its pivot and the close button's anchors let it be shortened later.
 * LanguageMenu and the LanguageBtn components get the objects they work on; the clickable buttons
 * and the tints go back in LanguageMenuParts. Mirroring runs last, over the finished card.
 */
#include "app/LanguageMenuArt.h"

#include <string>

#include "app/GameWorld.h"
#include "app/RightToLeftLayout.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "core/ApplySafeArea.h"
#include "core/IgnoreSafeArea.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "shell/AudioAction.h"
#include "shell/LanguageBtn.h"
#include "shell/LanguageMenu.h"

namespace tilefall {

namespace {

// The six interface languages, in the menu's order.
constexpr const char* kLanguages[] = {"English", "Persian", "Turkish", "Arabic", "Spanish", "Russian"};
constexpr float kCardWidth = 860.f;
constexpr float kButtonTop = 150.f;
// From one button's top to the next; at a height of 128 this leaves a gap of 22.
constexpr float kStep = 150.f;
constexpr float kButtonHeight = 128.f;

}  // namespace

LanguageMenuParts LanguageMenuArt::Build(engine::Scene& s, engine::GameObject* canvas,
                                         const GameWorld& world) {
    LanguageMenuParts parts;
    parts.object = Ui::Fill(s, canvas, "LanguageMenu");
    parts.menu = parts.object->AddComponent<LanguageMenu>();
    parts.menu->levelString_localize = std::string(InterfaceTerms::Name("MenuSheet/Level"));
    parts.openSound = parts.object->AddComponent<AudioAction>();
    parts.openSound->actionName = ItemEnum::menu_open;
    parts.openSound->isOnEnabale = true;
    parts.safeArea = parts.object->AddComponent<ApplySafeArea>();
    parts.object->SetActive(false);

    engine::GameObject* scrim = Ui::Fill(s, parts.object, "Scrim");
    Ui::Paint(scrim, engine::Color::Black().WithAlpha(0.5f), 0, true);
    parts.scrim = scrim->AddComponent<engine::Button>();
    parts.scrimSafeArea = scrim->AddComponent<IgnoreSafeArea>();

    const UIColor& theme = world.uiColor;
    const int count = static_cast<int>(std::size(kLanguages));
    // Six languages give 150 + 150 * 6 + 200 = 1250. The last language button ends at 1028, and
    // the close button covers 1080 to 1210.
    const float height = kButtonTop + kStep * static_cast<float>(count) + 200.f;
    engine::GameObject* card = Ui::Centered(s, parts.object, "LanguageCard", 540, 960, kCardWidth, height);
    // Shortened from the bottom when a language is hidden.
    card->rect().SetPivot({0.5f, 1.f});
    // With the pivot on the top edge the position names that edge, not the middle: 960 - 625 = 335
    // below the parent's top, negative because y runs upwards. A smaller height then moves only
    // the bottom edge.
    card->rect().SetAnchoredPosition({540, -(960 - height / 2)});
    ThemeTint::Keep(parts.tints, *Ui::Paint(card, {}, 48, true), theme, &UIColor::stackLetter_normal);
    parts.menu->backgroundRect = card;
    engine::GameObject* title = Ui::Box(s, card, "Title", 0, 30, kCardWidth, 100);
    ThemeTint::Keep(
        parts.tints,
        *Ui::Label(s, title, "Text",
                   I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/LanguageTitle")), false),
                   68, {}, Ui::kBold),
        theme, &UIColor::letterColor);

    for (int i = 0; i < count; ++i) {
        engine::GameObject* b = Ui::Box(s, card, std::string("btn - ") + kLanguages[i], 70,
                                        kButtonTop + kStep * static_cast<float>(i), 720, kButtonHeight);
        // The colours are taken from the theme once, without ThemeTint::Keep, so parts.tints does
        // not cover the language buttons.
        auto* image = Ui::Paint(b, theme.btnMenuColor, 64, true);
        auto* button = b->AddComponent<LanguageBtn>();
        button->buttonImage = image;
        engine::GameObject* name = Ui::Box(s, b, "Name", 50, 0, 380, kButtonHeight);
        button->languageText =
            Ui::Label(s, name, "Text", "", 56, theme.textColor, Ui::kBold, engine::TextAnchor::MiddleLeft);
        engine::GameObject* level = Ui::Box(s, b, "Level", 430, 0, 250, kButtonHeight);
        button->levelText = Ui::Label(s, level, "Text", "", 44, theme.textColor, Ui::kRegular,
                                      engine::TextAnchor::MiddleRight);
        // Both lists grow in the same step, so one index means the same language in each; an entry
        // skipped in one would pair buttons with the wrong languages.
        parts.menu->languagesBtn_list.push_back(LanguageBtnClass{kLanguages[i], button});
        parts.languageButtons.push_back(b->AddComponent<engine::Button>());
    }

    engine::GameObject* close = Ui::Box(s, card, "LanguageClose", 230, 0, 400, 130);
    // Anchor and pivot at the card's lower left keep the button 40 above the bottom edge, so it
    // moves up when the card is shortened.
    close->rect().SetAnchors({0, 0}, {0, 0});
    close->rect().SetPivot({0, 0});
    close->rect().SetAnchoredPosition({230, 40});
    ThemeTint::Keep(parts.tints, *Ui::Paint(close, {}, 65, true), theme, &UIColor::btnMenuColor);
    ThemeTint::Keep(
        parts.tints,
        *Ui::Label(s, close, "Text",
                   I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/Close")), false), 56, {},
                   Ui::kBold),
        theme, &UIColor::textColor);
    parts.close = close->AddComponent<engine::Button>();
    // A right-to-left language reads each button from the right: its name, then its level.
    RightToLeftLayout::MirrorIfRightToLeft(*card);
    return parts;
}

}  // namespace tilefall
