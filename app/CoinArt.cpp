#include "app/CoinArt.h"

#include "app/Animations.h"
#include "app/BarButtonArt.h"
#include "app/GameWorld.h"
#include "app/RightToLeftLayout.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "economy/CoinInfo.h"
#include "economy/CoinSplash.h"
#include "economy/ShopManager.h"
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

    // Right to left, the counter stands at the top left with the coin after the number.
    RightToLeftLayout::MirrorIfRightToLeft(*parts.layer);

    parts.coins = parts.root->AddComponent<CoinInfo>();
    parts.coins->coin_text = parts.number;
    parts.coins->coinImgae_transform = parts.icon;
    parts.coins->coinBackground_rect = parts.box;
    parts.coins->coinAnimator = parts.animator;
    parts.shop = parts.root->AddComponent<ShopManager>();
    return parts;
}

}  // namespace tilefall
