// The lucky wheel menu: a title, the wheel with its rim, slices, hub and pointer, the spin button
// with its glow, and the offer of a second spin for a video.
#include "app/DailyGameArt.h"
#include "app/GameWorld.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "daily/LuckyWheel.h"
#include "daily/LuckyWheelItem.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"

namespace tilefall {

namespace {

constexpr float kWheel = 860;  // diameter of the slices
constexpr float kCentreY = 900;

// One slice, as big as the wheel and turned about its centre: a wedge, the amount near the rim
// and the prize's picture inside it, both along the slice's middle line (straight up).
LuckyWheelItem* MakeSlice(engine::Scene& s, engine::GameObject* wheel) {
    engine::GameObject* slice = Ui::Centered(s, wheel, "Slice", kWheel / 2, kWheel / 2, kWheel, kWheel);
    auto* item = slice->AddComponent<LuckyWheelItem>();
    engine::GameObject* wedge = Ui::Fill(s, slice, "Wedge");
    wedge->rect().SetPivot({0.5f, 0.5f});
    auto* image = wedge->AddComponent<engine::Image>();
    image->SetSprite("shape:circle");
    image->SetType(engine::ImageType::Filled);
    image->SetFillMethod(engine::FillMethod::Radial360);
    image->SetFillOrigin(2);
    image->raycastTarget = false;
    item->backgroundImage = image;
    engine::GameObject* amount = Ui::Centered(s, slice, "Amount", kWheel / 2, 92, 150, 76);
    item->itemText = Ui::Label(s, amount, "Text", "", 58, {}, Ui::kBold);
    engine::GameObject* icon = Ui::Centered(s, slice, "Icon", kWheel / 2, 184, 84, 84);
    item->itemSprite = icon->AddComponent<engine::Image>();
    item->itemSprite->SetPreserveAspect(true);
    item->itemSprite->raycastTarget = false;
    return item;
}

}  // namespace

LuckyWheelParts DailyGameArt::BuildWheel(engine::Scene& s, engine::GameObject* canvas,
                                         const GameWorld& world) {
    LuckyWheelParts parts;
    const UIColor& theme = world.uiColor;
    auto& tints = parts.tints;
    parts.object = Ui::Fill(s, canvas, "LuckyWheel");
    parts.wheel = parts.object->AddComponent<LuckyWheel>();
    parts.object->SetActive(false);
    LuckyWheel* wheel = parts.wheel;

    engine::GameObject* title = Ui::Box(s, parts.object, "Title", 90, 250, 900, 130);
    ThemeTint::Keep(
        tints,
        *Ui::Label(s, title, "Text",
                   I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/WheelTitle")), false), 84,
                   {}, Ui::kBold),
        theme, &UIColor::textColor);

    // The rim: a ring of the menu colour with a darker edge, under the turning slices.
    engine::GameObject* rim = Ui::Centered(s, parts.object, "Rim", 540, kCentreY, kWheel + 70, kWheel + 70);
    ThemeTint::Keep(tints, *Ui::Paint(rim, {}, 0), theme, &UIColor::btnMenuColor, 0.25f)->gameObject();
    rim->GetComponent<engine::Image>()->SetSprite("shape:circle");
    engine::GameObject* ring =
        Ui::Centered(s, rim, "Ring", (kWheel + 70) / 2, (kWheel + 70) / 2, kWheel + 36, kWheel + 36);
    ThemeTint::Keep(tints, *Ui::Paint(ring, {}, 0), theme, &UIColor::btnMenuColor);
    ring->GetComponent<engine::Image>()->SetSprite("shape:circle");

    parts.wheelObject = Ui::Centered(s, parts.object, "Wheel", 540, kCentreY, kWheel, kWheel);
    wheel->wheel_transform = parts.wheelObject;
    wheel->itemPref = [&s](engine::GameObject* w) { return MakeSlice(s, w); };
    // The built-in slices are made with the scene, so opening the wheel creates nothing.
    for (std::size_t i = 0; i < world.config.luckyWheel.itemList().size(); ++i)
        wheel->itemCreated_list.push_back(MakeSlice(s, parts.wheelObject));

    // The hub on top of the slices, and the pointer at the top, pointing down into the wheel.
    engine::GameObject* hub = Ui::Centered(s, parts.object, "Hub", 540, kCentreY, 150, 150);
    ThemeTint::Keep(tints, *Ui::Paint(hub, {}, 0), theme, &UIColor::btnMenuColor);
    hub->GetComponent<engine::Image>()->SetSprite("shape:circle");
    engine::GameObject* hubDot = Ui::Centered(s, hub, "Dot", 75, 75, 70, 70);
    ThemeTint::Keep(tints, *Ui::Paint(hubDot, {}, 0), theme, &UIColor::btnMenuColor, 0.3f);
    hubDot->GetComponent<engine::Image>()->SetSprite("shape:circle");
    engine::GameObject* pointer =
        Ui::Centered(s, parts.object, "Pointer", 540, kCentreY - kWheel / 2 - 10, 96, 120);
    auto* pointerShadow = Ui::Centered(s, pointer, "Shadow", 48, 66, 96, 120)->AddComponent<engine::Image>();
    pointerShadow->SetSprite("wheel_pointer");
    pointerShadow->raycastTarget = false;
    ThemeTint::Keep(tints, *pointerShadow, theme, &UIColor::btnMenuColor, 0.45f);
    auto* pointerFace = Ui::Fill(s, pointer, "Face")->AddComponent<engine::Image>();
    pointerFace->SetSprite("wheel_pointer");
    pointerFace->raycastTarget = false;
    ThemeTint::Keep(tints, *pointerFace, theme, &UIColor::btnMenuColor, 0.15f);

    // A flash over the wheel when a prize is collected.
    engine::GameObject* flash = Ui::Centered(s, parts.object, "CollectFlash", 540, kCentreY, kWheel, kWheel);
    Ui::Paint(flash, engine::Color::White().WithAlpha(0.18f), 0)->SetSprite("shape:circle");
    flash->SetActive(false);
    wheel->collectReward_particle = flash;

    // The spin button: its glow shows while a prize waits to be collected.
    engine::GameObject* glow = Ui::Centered(s, parts.object, "SpinGlow", 540, 1560, 640, 200);
    Ui::Paint(glow, Ui::kCoinGold.WithAlpha(0.55f), 100);
    glow->SetActive(false);
    wheel->rewardBtnParticle_object = glow;
    engine::GameObject* spin = Ui::Centered(s, parts.object, "SpinButton", 540, 1560, 580, 160);
    Ui::Paint(spin, engine::Color::Clear(), 80, true);
    parts.spin = spin->AddComponent<engine::Button>();
    engine::GameObject* edge = Ui::Box(s, spin, "Edge", 0, 18, 580, 160);
    ThemeTint::Keep(tints, *Ui::Paint(edge, {}, 80), theme, &UIColor::btnMenuColor, 0.25f);
    engine::GameObject* face = Ui::Box(s, spin, "Face", 0, 0, 580, 160);
    ThemeTint::Keep(tints, *Ui::Paint(face, {}, 80), theme, &UIColor::btnMenuColor);
    engine::Text* caption = Ui::Label(s, face, "Caption", "", 64, {}, Ui::kBold);
    ThemeTint::Keep(tints, *caption, theme, &UIColor::textColor);
    wheel->spinBtn_text = caption;
    wheel->spinBtnString_ready = std::string(InterfaceTerms::Name("MenuSheet/WheelSpin"));
    wheel->spinBtnString_spinning = std::string(InterfaceTerms::Name("MenuSheet/WheelSpinning"));
    wheel->spinBtnString_reward = std::string(InterfaceTerms::Name("MenuSheet/WheelCollect"));
    wheel->spinBtnString_end = std::string(InterfaceTerms::Name("MenuSheet/WheelEnd"));

    // The second spin's offer, under the button (only while a video can be shown).
    engine::GameObject* ad = Ui::Box(s, parts.object, "AdOffer", 140, 1680, 800, 90);
    ThemeTint::Keep(
        tints,
        *Ui::Label(s, ad, "Text",
                   I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/WheelAdSpin")), false), 44,
                   {}, Ui::kRegular),
        theme, &UIColor::textColor);
    ad->SetActive(false);
    wheel->adBtn_object = ad;

    // The prizes' pictures: coins in gold, hints in the slices' ink.
    wheel->rewardSprites = {{CurrencyEnum::coin, "shape:circle", Ui::kCoinGold},
                            {CurrencyEnum::shuffle, "icon_hint_shuffle", theme.letterColor},
                            {CurrencyEnum::topHelp, "icon_hint_letter", theme.letterColor},
                            {CurrencyEnum::bottomHelp, "icon_hint_tile", theme.letterColor}};
    return parts;
}

}  // namespace tilefall
