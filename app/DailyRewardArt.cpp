/*
 * Draws the daily gift's menu from plain shapes, gives its parts their animations and fills in the
 * DailyReward component that runs it. The controllers come first, then GiftBox, and Build puts
 * everything on one card. Clips find their targets by path from the object that carries the
 * animator, so the names given to objects here and the paths in the clips have to change together.
 * Objects are created back to front: scrim, card, halo and sparks, boxes, reward, buttons. The
 * menu is switched off early in Build and left that way, and the buttons are returned without
 * click handlers.
 */
#include "app/DailyRewardArt.h"

#include <cmath>
#include <string>

#include "app/GameWorld.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "economy/DailyReward.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "shell/AudioAction.h"

namespace tilefall {

namespace {

using engine::Ease;

constexpr float kCardWidth = 900, kCardHeight = 1200;
constexpr float kBoxSize = 230, kBoxRowY = 680;
// The open point lies in the middle of the card at 450, 640, which is 40 units above the centres
// of the waiting boxes. Both are in the card's coordinates.
constexpr float kOpenX = kCardWidth / 2, kOpenY = 640;
constexpr int kSparks = 8;
// The picture of a hint reward: a deep blue disc that white captions read well on.
constexpr engine::Color kHintDisc = engine::Color::Hex(0x2F6BC8);

std::string Term(std::string_view name) {
    return I2Helper::FromTerm(std::string(name), false);
}

// A box: "Gift_idle", "Gift_fade" (the boxes not chosen shrink away) and, on "openInt" 1,
// "Gift_open": the lid flies off tilted, the body gives a small pop.
std::shared_ptr<const engine::AnimatorController> GiftController() {
    auto fade = std::make_shared<engine::AnimationClip>("Gift_fade");
    // The clips move "Content" and not the box itself, so the clear square that takes the tap
    // keeps its size and place while the drawing shrinks or pops.
    fade->Alpha("Content", {{0.f, 1.f}, {0.25f, 0.f, Ease::InQuad}});
    fade->Scale("Content", {{0.f, engine::Vec2{1, 1}}, {0.25f, engine::Vec2{0.7f, 0.7f}, Ease::InQuad}});
    auto open = std::make_shared<engine::AnimationClip>("Gift_open");
    open->Position("Content/Lid", {{0.f, engine::Vec2{0, 0}}, {0.4f, engine::Vec2{60, 190}, Ease::OutQuad}});
    open->Rotation("Content/Lid", {{0.f, 0.f}, {0.4f, 28.f, Ease::OutQuad}});
    // The lid stays fully visible for the first 0.25 seconds of its flight and fades in the last
    // 0.15, so it is gone just as the movement ends.
    open->Alpha("Content/Lid", {{0.f, 1.f}, {0.25f, 1.f}, {0.4f, 0.f, Ease::InQuad}});
    // The body is squashed to 1.12 wide and 0.9 high, then springs back to its own size; OutBack
    // overshoots a little before it settles.
    open->Scale("Content", {{0.f, engine::Vec2{1, 1}},
                            {0.12f, engine::Vec2{1.12f, 0.9f}, Ease::OutQuad},
                            {0.35f, engine::Vec2{1, 1}, Ease::OutBack}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddInt("openInt", 0);
    const int idle = c->AddState("Gift_idle");
    c->AddState("Gift_fade", fade);
    const int opened = c->AddState("Gift_open", open);
    c->SetDefaultState(idle);
    // The only transition in this controller. Nothing here leads to Gift_fade, so that state has
    // to be played directly, and the boxes not chosen must keep openInt at 0 or they would open
    // too.
    c->AddAnyStateTransition(opened, {{"openInt", engine::AnimatorCondition::Mode::Equals, 1.f}});
    return c;
}

// The menu's background: on a pick the line that asks for one fades out.
std::shared_ptr<const engine::AnimatorController> BackgroundController() {
    auto select = std::make_shared<engine::AnimationClip>("DailyItem_select");
    // The path starts at "Card", so this controller belongs on the menu's root object. As with
    // Gift_fade, no transition leads to the select state; it has to be played directly.
    select->Alpha("Card/Hint", {{0.f, 1.f}, {0.2f, 0.f, Ease::InQuad}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->SetDefaultState(c->AddState("DailyItem_idle"));
    c->AddState("DailyItem_select", select);
    return c;
}

// A pop once, each time the object is shown.
std::shared_ptr<const engine::AnimatorController> PopController(float from) {
    auto pop = std::make_shared<engine::AnimationClip>("Pop");
    // The empty path means the object that carries the animator. The halo grows from 0.3 and the
    // reward from 0.4, both to full size in 0.35 seconds with a slight overshoot.
    pop->Scale("", {{0.f, engine::Vec2{from, from}}, {0.35f, engine::Vec2{1, 1}, Ease::OutBack}});
    auto c = std::make_shared<engine::AnimatorController>();
    c->SetDefaultState(c->AddState("Pop", pop));
    return c;
}

// The sparks burst outwards from the open box once and fade.
std::shared_ptr<const engine::AnimatorController> SparksController() {
    auto burst = std::make_shared<engine::AnimationClip>("Sparks_burst");
    for (int i = 0; i < kSparks; ++i) {
        // Eight directions 45 degrees apart, turned by 0.3 radians so that no spark flies exactly
        // sideways or straight up. Spark 0 leaves at 0.3 radians and ends near 287, 89; spark 1
        // leaves at about 1.09 radians and reaches 220 units.
        const float angle = 6.2831853f * static_cast<float>(i) / kSparks + 0.3f;
        const float reach = i % 2 == 0 ? 300.f : 220.f;
        const std::string path = "Spark" + std::to_string(i);
        burst->Position(
            path, {{0.f, engine::Vec2{0, 0}},
                   {0.7f, engine::Vec2{reach * std::cos(angle), reach * std::sin(angle)}, Ease::OutQuad}});
        // The fade runs from 0.4 to 0.8 seconds and so ends a little after the movement, which
        // stops at 0.7.
        burst->Alpha(path, {{0.f, 1.f}, {0.4f, 1.f}, {0.8f, 0.f, Ease::InQuad}});
    }
    auto c = std::make_shared<engine::AnimatorController>();
    c->SetDefaultState(c->AddState("Sparks_burst", burst));
    return c;
}

// One gift box of kBoxSize: body with its ribbon, and the lid with its ribbon and bow in a holder
// "Lid" that fills the box (so the opening moves it from where it was drawn).
engine::GameObject* GiftBox(engine::Scene& s, engine::GameObject* card, int index, float x,
                            const GameWorld& world, std::vector<ThemeTint*>& tints) {
    const UIColor& theme = world.uiColor;
    engine::GameObject* box =
        Ui::Centered(s, card, "Gift" + std::to_string(index), x, kBoxRowY, kBoxSize, kBoxSize);
    Ui::Paint(box, engine::Color::Clear(), 0, true);  // the whole square takes the tap
    engine::GameObject* content = Ui::Fill(s, box, "Content");
    content->AddComponent<engine::CanvasGroup>();
    const engine::Color ribbon = Ui::kCoinGold;
    const engine::Color bow = Ui::Darker(Ui::kCoinGold, 0.22f);

    // The numbers in this drawing are written out for a box of 230 and do not follow kBoxSize. The
    // middle is 115: the body spans 22 to 208 and the ribbon 95 to 135, both centred on it.
    engine::GameObject* body = Ui::Box(s, content, "Body", 22, 92, 186, 134);
    ThemeTint::Keep(tints, *Ui::Paint(body, {}, 22), theme, &UIColor::btnMenuColor);
    // A strip along the bottom, 104 + 30 being the body's full height of 134.
    engine::GameObject* shade = Ui::Box(s, body, "Shade", 0, 104, 186, 30);
    ThemeTint::Keep(tints, *Ui::Paint(shade, {}, 22), theme, &UIColor::btnMenuColor, 0.25f);
    Ui::Paint(Ui::Box(s, content, "Ribbon", 95, 92, 40, 134), ribbon);

    engine::GameObject* lid = Ui::Fill(s, content, "Lid");
    // A group on the holder lets the lid, its ribbon and the bow fade as one, separately from the
    // body.
    lid->AddComponent<engine::CanvasGroup>();
    // The lid is 14 units wider than the body on each side and reaches 14 units down over it (92
    // to 106), so no gap shows between them while the box is closed.
    engine::GameObject* lidFace = Ui::Box(s, lid, "LidFace", 8, 56, 214, 50);
    ThemeTint::Keep(tints, *Ui::Paint(lidFace, {}, 16), theme, &UIColor::btnMenuColor, 0.15f);
    Ui::Paint(Ui::Box(s, lid, "LidRibbon", 95, 56, 40, 50), ribbon);
    // The loops sit 27 units left and right of the middle and tilt by the same angle in opposite
    // directions. The knot is created after them and covers the place where they meet.
    engine::GameObject* left = Ui::Centered(s, lid, "BowLeft", 88, 40, 70, 42);
    Ui::Paint(left, ribbon, 21);
    left->rect().SetRotation(-18.f);
    engine::GameObject* right = Ui::Centered(s, lid, "BowRight", 142, 40, 70, 42);
    Ui::Paint(right, ribbon, 21);
    right->rect().SetRotation(18.f);
    Ui::Paint(Ui::Centered(s, lid, "Knot", 115, 46, 38, 38), bow, 19);

    auto* animator = box->AddComponent<engine::Animator>();
    animator->SetController(GiftController());
    return box;
}

}  // namespace

DailyRewardParts DailyRewardArt::Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world) {
    DailyRewardParts parts;
    const UIColor& theme = world.uiColor;
    auto& tints = parts.tints;
    const auto ink = &UIColor::letterColor;
    parts.object = Ui::Fill(s, canvas, "DailyReward");
    parts.openSound = parts.object->AddComponent<AudioAction>();
    parts.openSound->actionName = ItemEnum::menu_open;
    parts.openSound->isOnEnabale = true;
    parts.object->SetActive(false);
    DailyReward* reward = parts.reward = parts.object->AddComponent<DailyReward>();

    // The scrim takes the taps that would reach the main menu below.
    Ui::Paint(Ui::Fill(s, parts.object, "Scrim"), engine::Color::Black().WithAlpha(0.5f), 0, true);
    engine::GameObject* card = Ui::Centered(s, parts.object, "Card", 540, 960, kCardWidth, kCardHeight);
    ThemeTint::Keep(tints, *Ui::Paint(card, {}, 48, true), theme, &UIColor::stackLetter_normal);
    ThemeTint::Keep(tints,
                    *Ui::Label(s, Ui::Box(s, card, "Title", 0, 50, kCardWidth, 110), "Text",
                               Term(InterfaceTerms::Name("MenuSheet/DailyGift")), 72, {}, Ui::kBold),
                    theme, ink);
    // The clip for the pick addresses this object as "Card/Hint"; its group makes the text inside
    // fade with it.
    engine::GameObject* hint = Ui::Box(s, card, "Hint", 0, 170, kCardWidth, 80);
    hint->AddComponent<engine::CanvasGroup>();
    ThemeTint::Keep(tints,
                    *Ui::Label(s, hint, "Text", Term(InterfaceTerms::Name("MenuSheet/DailyGiftPick")), 48, {},
                               Ui::kRegular),
                    theme, ink);

    // Behind the open box: the halo and the sparks, shown when it opens.
    engine::GameObject* halo = Ui::Centered(s, card, "Halo", kOpenX, 430, 560, 560);
    Ui::Paint(halo, Ui::kCoinGold.WithAlpha(0.28f), 280);
    // The halo, the sparks and the reward carry animators whose default state is the effect
    // itself, so showing the object is enough to start it and no trigger is needed.
    halo->AddComponent<engine::Animator>()->SetController(PopController(0.3f));
    engine::GameObject* sparks = Ui::Centered(s, card, "Sparks", kOpenX, 430, 10, 10);
    for (int i = 0; i < kSparks; ++i) {
        // The even sparks are the larger ones and also fly further, the same split as in
        // SparksController; both loops have to use the same count and the same names.
        const float size = i % 2 == 0 ? 30.f : 20.f;
        Ui::Paint(Ui::Centered(s, sparks, "Spark" + std::to_string(i), 5, 5, size, size), Ui::kCoinGold,
                  size / 2);
    }
    sparks->AddComponent<engine::Animator>()->SetController(SparksController());
    engine::GameObject* openPoint = Ui::Centered(s, card, "OpenPoint", kOpenX, kOpenY, 10, 10);

    for (std::size_t i = 0; i < DailyRewardParts::kBoxes; ++i) {
        // The boxes stand at x 165, 450 and 735. At 230 wide that leaves 55 between neighbours and
        // 50 to the card's edges.
        const float x = kOpenX + (static_cast<float>(i) - 1.f) * 285.f;
        engine::GameObject* box = GiftBox(s, card, static_cast<int>(i), x, world, tints);
        parts.boxes[i] = box->AddComponent<engine::Button>();
        // The same index means the same box in parts.boxes and in giftObjects, so a click on
        // button i can be matched to gift i.
        reward->giftObjects.emplace_back(box);
    }

    // The reward above the open box: its picture (with a hint's name on it) and "+amount".
    engine::GameObject* shown = Ui::Centered(s, card, "Reward", kOpenX, 400, 420, 330);
    shown->AddComponent<engine::Animator>()->SetController(PopController(0.4f));
    engine::GameObject* picture = Ui::Centered(s, shown, "RewardImage", 210, 100, 180, 180);
    engine::Image* image = Ui::Paint(picture, Ui::kCoinGold, 90);
    engine::Text* caption = Ui::Label(s, picture, "Caption", "", 50, engine::Color::White(), Ui::kBold);
    engine::Text* amount =
        Ui::Label(s, Ui::Box(s, shown, "Amount", 0, 200, 420, 110), "Text", "", 84, {}, Ui::kBold);
    ThemeTint::Keep(tints, *amount, theme, ink);

    // Returns the object along with its label, because the advert's label is filled later and
    // DailyReward needs a pointer to it. Half the height as corner radius gives round ends at
    // either height.
    auto button = [&](const std::string& name, float y, float height, const std::string& text) {
        engine::GameObject* b = Ui::Centered(s, card, name, kOpenX, y, 580, height);
        ThemeTint::Keep(tints, *Ui::Paint(b, {}, height / 2, true), theme, &UIColor::btnMenuColor);
        engine::Text* label = Ui::Label(s, b, "Text", text, 54, {}, Ui::kBold);
        ThemeTint::Keep(tints, *label, theme, &UIColor::textColor);
        return std::pair{b, label};
    };
    // The two buttons stand clear of each other and of the card's bottom edge.
    auto [collect, collectText] =
        button("Collect", 900, 150, Term(InterfaceTerms::Name("MenuSheet/Collect")));
    // Its centre is at 1070, so it covers 1010 to 1130, while the collect button covers 825 to
    // 975: 35 units between them and 70 below. The label starts empty; its wording goes to the
    // component as rewardRatioString.
    auto [advert, advertText] = button("Advert", kCardHeight - 130, 120, "");
    parts.collect = collect->AddComponent<engine::Button>();
    parts.advert = advert->AddComponent<engine::Button>();
    (void)collectText;

    // Coins are listed three times and each hint once, so a draw with equal chances over these
    // entries would give coins half the time. Coins have no caption, while a hint needs its name
    // because the three hints share one blue disc.
    reward->rewards = {
        {"shape:circle", RewardEnum::coin, Ui::kCoinGold, ""},
        {"shape:circle", RewardEnum::coin, Ui::kCoinGold, ""},
        {"shape:circle", RewardEnum::coin, Ui::kCoinGold, ""},
        {"shape:circle", RewardEnum::shuffle, kHintDisc, Term(InterfaceTerms::Name("MenuSheet/HintShuffle"))},
        {"shape:circle", RewardEnum::topHelp, kHintDisc,
         Term(InterfaceTerms::Name("MenuSheet/HintTopLetter"))},
        {"shape:circle", RewardEnum::bottomHelp, kHintDisc,
         Term(InterfaceTerms::Name("MenuSheet/HintStackLetter"))},
    };
    reward->openPoint_transform = openPoint;
    reward->rewardObject = shown;
    reward->rewardImage = image;
    reward->rewardCaption = caption;
    reward->rewardText = amount;
    reward->btnReward_object = collect;
    reward->btnRewardRatio_text = advertText;
    reward->rewardRatioString = Term(InterfaceTerms::Name("MenuSheet/DailyGiftWatch"));
    reward->particle_object = sparks;
    reward->halo_object = halo;
    // On the root and not on the card, because the clip's path begins with "Card".
    auto* background = parts.object->AddComponent<engine::Animator>();
    background->SetController(BackgroundController());
    reward->backgroundAnimator = background;
    return parts;
}

}  // namespace tilefall
