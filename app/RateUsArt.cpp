/*
 * Builds the hidden rating prompt under the canvas and returns the parts that the caller wires.
 * The prompt's root carries the logic, the store link, the opening sound and the animator, and the
 * card below it holds the texts, stars and buttons. A press on a star goes to its handler, which
 * knows its number and the shared logic component. Themed graphics are registered in the list of
 * tints, while the main button keeps fixed colours.
 */
#include "app/RateUsArt.h"

#include <string>

#include "app/GameWorld.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "services/RateUs.h"
#include "services/RateUsStar.h"
#include "services/RateUs_Store.h"
#include "shell/AudioAction.h"

namespace tilefall {

namespace {

// Positions within the card are measured from its top left corner. The stars' discs span y 290 to
// 430, between the body text, which ends at 260, and the first button, which starts at 475.
constexpr float kCardWidth = 900, kCardHeight = 760;
constexpr float kStarSize = 140, kStarGap = 18, kStarsY = 360;

std::string Term(std::string_view name) {
    return I2Helper::FromTerm(std::string(name), false);
}

// The card pops in each time the prompt opens.
std::shared_ptr<const engine::AnimatorController> PopController() {
    auto pop = std::make_shared<engine::AnimationClip>("RateUs_open");
    // The track finds its target by the name "Card", so renaming that object below would leave the
    // animation without one. The scale goes from 0.85 to 1 in 0.3 s and overshoots slightly on the
    // way, as OutBack does.
    pop->Scale("Card",
               {{0.f, engine::Vec2{0.85f, 0.85f}}, {0.3f, engine::Vec2{1, 1}, engine::Ease::OutBack}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->SetDefaultState(c->AddState("RateUs_open", pop));
    return c;
}

}  // namespace

RateUsParts RateUsArt::Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world) {
    RateUsParts parts;
    const UIColor& theme = world.uiColor;
    auto& tints = parts.tints;
    const auto ink = &UIColor::letterColor;
    parts.object = Ui::Fill(s, canvas, "RateUs");
    auto* sound = parts.object->AddComponent<AudioAction>();
    sound->actionName = ItemEnum::menu_open;
    sound->isOnEnabale = true;
    parts.object->SetActive(false);
    // Made before the stars, which need it for their first colour, their handlers and its list of
    // images.
    parts.rateUs = parts.object->AddComponent<RateUs>();
    parts.store = parts.object->AddComponent<RateUs_Store>();
    parts.rateUs->rateUs_Store_script = parts.store;

    Ui::Paint(Ui::Fill(s, parts.object, "Scrim"), engine::Color::Black().WithAlpha(0.55f), 0, true);
    // Centred at 540, 960, the middle of a canvas of 1080 by 1920.
    engine::GameObject* card = Ui::Centered(s, parts.object, "Card", 540, 960, kCardWidth, kCardHeight);
    ThemeTint::Keep(tints, *Ui::Paint(card, {}, 48, true), theme, &UIColor::stackLetter_normal);
    ThemeTint::Keep(tints,
                    *Ui::Label(s, Ui::Box(s, card, "Title", 0, 60, kCardWidth, 110), "Text",
                               Term(InterfaceTerms::Name("MenuSheet/RateTitle")), 68, {}, Ui::kBold),
                    theme, ink);
    ThemeTint::Keep(tints,
                    *Ui::Label(s, Ui::Box(s, card, "Body", 40, 180, kCardWidth - 80, 80), "Text",
                               Term(InterfaceTerms::Name("MenuSheet/RateBody")), 46, {}, Ui::kRegular),
                    theme, ink);

    // The stars, from the reading side's start (the first at the right in a right-to-left
    // language, so that they fill from there): a disc behind each keeps it visible in every theme.
    const float rowWidth = RateUsParts::kStars * kStarSize + (RateUsParts::kStars - 1) * kStarGap;
    const bool rightToLeft = I2Helper::IsRTL();
    for (std::size_t i = 0; i < RateUsParts::kStars; ++i) {
        // Only the place is reversed, not the number: in a right-to-left language star 1 takes
        // slot 4 and star 5 slot 0.
        const std::size_t slot = rightToLeft ? RateUsParts::kStars - 1 - i : i;
        // Gives the star's centre: slot 0 lies at 64 + 70 = 134 and slot 4 at 134 + 4 * 158 = 766,
        // equally far from both sides of the card.
        const float x =
            (kCardWidth - rowWidth) / 2 + kStarSize / 2 + static_cast<float>(slot) * (kStarSize + kStarGap);
        engine::GameObject* star =
            Ui::Centered(s, card, "RateStar" + std::to_string(i + 1), x, kStarsY, kStarSize, kStarSize);
        // A radius of half the size turns the square into a disc.
        ThemeTint::Keep(tints, *Ui::Paint(star, {}, kStarSize / 2, true), theme, &UIColor::btnMenuColor);
        engine::GameObject* shape = Ui::Centered(s, star, "Shape", kStarSize / 2, kStarSize / 2, 110, 110);
        // Starts in the logic component's own colour for an unchosen star and is not registered as
        // a tint, since the choice sets its colour.
        engine::Image* image = Ui::Paint(shape, parts.rateUs->color_notSelcted);
        image->SetSprite("rate_star");
        // The shape lies over the disc; taking it out of the hit test lets the press reach the
        // disc, which has the handler.
        image->raycastTarget = false;
        parts.stars[i] = image;
        // Appended in star order, so the image at index i belongs to star number i + 1. Code that
        // colours the first n stars relies on this.
        parts.rateUs->starImages.push_back(image);
        auto* handler = star->AddComponent<RateUsStar>();
        handler->rateUs_script = parts.rateUs;
        handler->starNum = static_cast<int>(i) + 1;
    }

    // Makes a button of 560 by 110 centred on the card at the given height. The strong one has a
    // gold face with dark text in every theme; the other takes both colours from the theme.
    auto button = [&](const std::string& name, float y, const std::string& text, bool strong) {
        engine::GameObject* b = Ui::Centered(s, card, name, kCardWidth / 2, y, 560, 110);
        if (strong)
            Ui::Paint(b, Ui::kCoinGold, 55, true);
        else
            ThemeTint::Keep(tints, *Ui::Paint(b, {}, 55, true), theme, &UIColor::btnMenuColor);
        engine::Text* label = Ui::Label(s, b, "Text", text, 52, {}, Ui::kBold);
        if (strong)
            label->SetColor(engine::Color::Hex(0x3A2A00));
        else
            ThemeTint::Keep(tints, *label, theme, &UIColor::textColor);
        return b->AddComponent<engine::Button>();
    };
    // The centres are 130 apart and the buttons 110 high, which leaves a gap of 20 between them
    // and 45 below the second.
    parts.submit = button("RateSubmit", 530, Term(InterfaceTerms::Name("MenuSheet/RateSubmit")), true);
    parts.later = button("RateLater", 660, Term(InterfaceTerms::Name("MenuSheet/RateLater")), false);
    // Sits on the prompt's root, the parent of the card that the clip names.
    parts.object->AddComponent<engine::Animator>()->SetController(PopController());
    return parts;
}

}  // namespace tilefall
