#include "app/HintBarArt.h"

#include <string>

#include "app/Animations.h"
#include "app/BarButtonArt.h"
#include "app/GameWorld.h"
#include "app/RightToLeftLayout.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "core/AnimatorTriggerSetter.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "play/HelpButtonEnable.h"
#include "play/HelpButtonManager.h"

namespace tilefall {

namespace {

constexpr engine::Color kBadgeInk = engine::Color::Hex(0x1B1B1B);

// A pill at the button's upper right with a dark number on it; the pill is `color`.
engine::Text* Badge(engine::Scene& s, engine::GameObject* button, const std::string& name, float width,
                    engine::Image*& pill, engine::Color color) {
    engine::GameObject* badge = Ui::Centered(s, button, name, 130, 22, width, 56);
    pill = Ui::Paint(badge, color, 28);
    return Ui::Label(s, badge, "Text", "", 34, kBadgeInk, Ui::kBold);
}

}  // namespace

HintBarParts HintBarArt::BuildHintBar(engine::Scene& s, engine::GameObject* screen, const GameWorld& world) {
    HintBarParts parts;
    parts.object = Ui::Box(s, screen, "HintBar", 0, 1700, 1080, 170);
    parts.manager = parts.object->AddComponent<HelpButtonManager>();
    const char* names[HintBarParts::kHints] = {"Mix", "A+", "Hint"};  // object names
    constexpr std::string_view captions[HintBarParts::kHints] = {
        InterfaceTerms::Name("MenuSheet/HintShuffle"), InterfaceTerms::Name("MenuSheet/HintTopLetter"),
        InterfaceTerms::Name("MenuSheet/HintStackLetter")};
    const HelpEnum kinds[HintBarParts::kHints] = {HelpEnum::shuffle, HelpEnum::top, HelpEnum::bottom};
    const buttonEnum kBarButtons[HintBarParts::kHints] = {buttonEnum::shuffle, buttonEnum::topHelp,
                                                          buttonEnum::bottomHelp};
    for (std::size_t i = 0; i < HintBarParts::kHints; i++) {
        const float x = 180.f + 180.f * static_cast<float>(i);
        // A bar button: the menu navigator fades the holder in on the play screen, and the
        // button's visibility component then keeps it only from its tutorial level on.
        BarButtonParts b = BarButtonArt::Make(s, parts.object, std::string("Hint") + names[i], kBarButtons[i],
                                              colorEnum::light,
                                              {x, 85, 150, 150, 75, world.theme.btnGameColor, false}, false);
        engine::GameObject* button = Ui::Fill(s, b.object, "Button");
        Ui::Paint(button, engine::Color::Clear(), 75, true);
        ThemeTint::Keep(parts.tints,
                        *Ui::Label(s, button, "Caption", I2Helper::FromTerm(std::string(captions[i]), false),
                                   44, {}, Ui::kBold),
                        world.uiColor, &UIColor::letterColor);
        b.button = button->AddComponent<engine::Button>();
        if (i == 0) parts.shuffleLook = button->AddComponent<engine::CanvasGroup>();
        parts.visibility[i] = button->AddComponent<HelpButtonEnable>();
        parts.visibility[i]->helpConditon = kinds[i];
        // The count is on the theme's selection colour, the price on the coins' gold.
        engine::Image* pill = nullptr;
        parts.manager->countText[i] = Badge(s, button, "CountBadge", 56, pill, {});
        ThemeTint::Keep(parts.tints, *pill, world.uiColor, &UIColor::stackLetter_selected);
        parts.manager->coinText[i] = Badge(s, button, "PriceBadge", 96, pill, Ui::kCoinGold);
        // The button gives a short pulse when its hint is used.
        auto* animator = b.object->AddComponent<engine::Animator>();
        animator->SetController(Animations::HintPulse());
        parts.pulse[i] = b.object->AddComponent<AnimatorTriggerSetter>();
        parts.pulse[i]->animator = animator;
        parts.pulse[i]->TriggerName = "pulse";
        parts.buttons[i] = b;
    }
    // Right to left, the hints read from the right (shuffle first), their badges at the upper left.
    RightToLeftLayout::MirrorIfRightToLeft(*parts.object);
    return parts;
}

}  // namespace tilefall
