#include "app/CoinArt.h"

#include "app/Animations.h"
#include "app/BarButtonArt.h"
#include "app/GameWorld.h"
#include "app/RightToLeftLayout.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "economy/CoinInfo.h"
#include "economy/CoinSplash.h"
#include "economy/PurchaseLedger.h"
#include "economy/ShopBadgeManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "shell/ButtonController.h"

namespace tilefall {

CoinParts CoinArt::BuildCoinCounter(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world) {
    CoinParts parts;
    parts.layer = Ui::Fill(s, canvas, "TopBar");
    parts.root = Ui::Box(s, parts.layer, "CoinCounter", 790, 30, 260, 110);
    // The press area is the button's own (clear) picture; the box takes the theme's colour.
    parts.button = BarButtonArt::Make(s, parts.root, "CoinButton", buttonEnum::coin, colorEnum::basic,
                                      {130, 55, 260, 110, 55, engine::Color::Clear()}, true);
    engine::GameObject* face = parts.button.object;
    parts.box = Ui::Box(s, face, "Box", 0, 0, 260, 110);
    parts.boxImage = Ui::Paint(parts.box, world.theme.btnMenuColor, 55);
    parts.button.controller->otherBasicImage = parts.boxImage;
    // The gold coin has a rim in the theme's text colour: on a light box (sand, dawn) the gold
    // alone would fade into it.
    parts.icon = Ui::Centered(s, face, "CoinIcon", 55, 55, 76, 76);
    ThemeTint::Keep(parts.tints, *Ui::Paint(parts.icon, {}, 38), world.uiColor, &UIColor::textColor);
    Ui::Paint(Ui::Centered(s, parts.icon, "Gold", 38, 38, 64, 64), Ui::kCoinGold, 32);
    engine::GameObject* number = Ui::Box(s, parts.box, "Number", 96, 0, 150, 110);
    parts.number = Ui::Label(s, number, "Text", "", 46, {}, Ui::kBold);
    ThemeTint::Keep(parts.tints, *parts.number, world.uiColor, &UIColor::textColor);
    // The counter bounces when coins arrive.
    parts.animator = face->AddComponent<engine::Animator>();
    parts.animator->SetController(Animations::CoinCounter());

    engine::GameObject* fly = Ui::Centered(s, canvas, "CoinSplash", 540, 960, 80, 80);
    Ui::Paint(fly, Ui::kCoinGold, 40);
    engine::GameObject* sparkle = Ui::Centered(s, fly, "Sparkle", 40, 40, 130, 130);
    Ui::Paint(sparkle, Ui::kCoinGold.WithAlpha(0.3f), 65);
    engine::GameObject* amount = Ui::Centered(s, fly, "Amount", 40, -40, 200, 60);
    Ui::Label(s, amount, "Text", "", 44, engine::Color::White(), Ui::kBold);
    parts.splash = fly->AddComponent<CoinSplash>();
    fly->SetActive(false);

    // The shop badges: a dot at the right or the left corner, or a tag at the left.
    const engine::Color badgeRed = engine::Color::Hex(0xE5484D);
    engine::GameObject* badges[3] = {Ui::Centered(s, face, "BadgeRight", 250, 12, 44, 44),
                                     Ui::Centered(s, face, "BadgeLeft", 10, 12, 44, 44),
                                     Ui::Centered(s, face, "BadgeText", 20, 8, 90, 50)};
    Ui::Paint(badges[0], badgeRed, 22);
    Ui::Paint(badges[1], badgeRed, 22);
    Ui::Paint(badges[2], badgeRed, 25);
    Ui::Label(s, badges[2], "Text", "%", 36, engine::Color::White(), Ui::kBold);
    for (engine::GameObject* b : badges) b->SetActive(false);

    // Right to left, the counter stands at the top left with the coin after the number.
    RightToLeftLayout::MirrorIfRightToLeft(*parts.layer);

    parts.coins = parts.root->AddComponent<CoinInfo>();
    parts.coins->coin_text = parts.number;
    parts.coins->coinImgae_transform = parts.icon;
    parts.coins->coinBackground_rect = parts.box;
    parts.coins->coinAnimator = parts.animator;
    parts.ledger = parts.root->AddComponent<PurchaseLedger>();
    parts.badge = face->AddComponent<ShopBadgeManager>();
    for (std::size_t i = 0; i < 3; ++i) parts.badge->badges[i] = badges[i];
    return parts;
}

}  // namespace tilefall
