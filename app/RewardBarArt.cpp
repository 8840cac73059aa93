/*
 * Builds the two reward rows in the card and, on the screen itself, the halo and the reward menu.
 * A single ProgressBar component receives the pieces and is what other code drives. Colours that
 * follow the theme are registered with ThemeTint in parts.tints; the remaining ones are painted
 * once. The rows are mirrored for right-to-left languages before the gift amount is added. Rows,
 * halo and menu are all left inactive.
 */
#include "app/RewardBarArt.h"

#include <string>

#include "app/GameWorld.h"
#include "app/RightToLeftLayout.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "play/ProgressBar.h"

namespace tilefall {

RewardParts RewardBarArt::BuildRewardBars(engine::Scene& s, engine::GameObject* card,
                                          engine::GameObject* screen, const GameWorld& world) {
    RewardParts parts;
    engine::GameObject* root = Ui::Box(s, card, "RewardBars", 90, 880, 900, 300);
    parts.object = root;
    ProgressBar* bars = root->AddComponent<ProgressBar>();
    parts.bars = bars;
    // The component gets the terms' names, not translated text; the Collect caption further down
    // is translated here instead.
    bars->coinString_localize = std::string(InterfaceTerms::Name("MenuSheet/GiftCoins"));
    bars->completeString_localize = std::string(InterfaceTerms::Name("MenuSheet/Complete"));
    struct Row {
        engine::Text* counter;
        engine::Image* fill;
        engine::GameObject* icon;
        engine::Image* iconImage;
    };
    // Builds one row from its top edge. The track is 44 high and starts at top + 40, so its middle
    // is top + 62, where the icon is centred: for the background row (top 150) the track runs from
    // 190 to 234 and the icon's centre is at 212. The icon ends at x 125, clear of the track at
    // 150.
    auto buildRow = [&](const std::string& name, float top, engine::Color color) {
        Row r{};
        engine::GameObject* track = Ui::Box(s, root, name + "Track", 150, top + 40, 700, 44);
        // Light track, dark counter: the tile face and letter pair of the theme.
        ThemeTint::Keep(parts.tints, *Ui::Paint(track, {}, 22), world.uiColor, &UIColor::stackLetter_normal);
        engine::GameObject* fillObject = Ui::Fill(s, track, "Fill");
        r.fill = Ui::Paint(fillObject, color, 22);
        // The mirroring below turns only pictures that are Filled and Horizontal, so both settings
        // must be made before it runs.
        r.fill->SetType(engine::ImageType::Filled);
        r.fill->SetFillMethod(engine::FillMethod::Horizontal);
        engine::GameObject* counter = Ui::Fill(s, track, "Counter");
        r.counter = Ui::Label(s, counter, "Text", "", 32, {}, Ui::kBold);
        ThemeTint::Keep(parts.tints, *r.counter, world.uiColor, &UIColor::letterColor);
        r.icon = Ui::Centered(s, root, name + "Icon", 70, top + 62, 110, 110);
        r.iconImage = Ui::Paint(r.icon, color, 24);
        return r;
    };
    const Row gift = buildRow("Gift", 0, Ui::kCoinGold);
    // The background's icon is the next background's picture, in its own colours.
    const Row background = buildRow("Background", 150, engine::Color::White());
    // Replaces the white that buildRow gave the fill; the icon keeps its white.
    ThemeTint::Keep(parts.tints, *background.fill, world.uiColor, &UIColor::stackLetter_selected);
    bars->gift_counterText = gift.counter;
    bars->gift_progressImage = gift.fill;
    bars->gift_transform = gift.icon;
    bars->giftImage = gift.iconImage;
    bars->background_counterText = background.counter;
    bars->background_progressImage = background.fill;
    bars->background_transform = background.icon;
    bars->backgroundImage = background.iconImage;
    // In a right-to-left language the icons stand at the right and the bars fill from there.
    RightToLeftLayout::MirrorIfRightToLeft(*root);
    // Hung on the icon after the mirroring, which would otherwise reach it as well. x 55 is the
    // middle of the 110 wide icon, and the 40 high box centred at 130 starts right at its lower
    // edge.
    engine::GameObject* amount = Ui::Centered(s, gift.icon, "Amount", 55, 130, 200, 40);
    bars->giftAmount_text = Ui::Label(s, amount, "Text", "", 28, {}, Ui::kBold);
    ThemeTint::Keep(parts.tints, *bars->giftAmount_text, world.uiColor, &UIColor::textColor);

    // Nothing is painted on this object: it marks a position, the same point the halo is centred
    // on.
    bars->rewardMidPos_transfrom = Ui::Centered(s, screen, "RewardMiddle", 540, 860, 10, 10);
    engine::GameObject* halo = Ui::Centered(s, screen, "RewardHalo", 540, 860, 520, 520);
    // A radius of half the side (260 of 520) makes the square a disc.
    Ui::Paint(halo, engine::Color::White().WithAlpha(0.18f), 260);
    halo->SetActive(false);
    bars->haloObject = halo;
    engine::GameObject* menu = Ui::Centered(s, screen, "RewardMenu", 540, 1130, 420, 130);
    bars->rewardMenu_btnImage = Ui::Paint(menu, world.theme.btnGameColor, 65, true);
    ThemeTint::Keep(
        parts.tints,
        *Ui::Label(s, menu, "Caption",
                   I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/Collect")), false), 56, {},
                   Ui::kBold),
        world.uiColor, &UIColor::letterColor);
    parts.rewardMenuButton = menu->AddComponent<engine::Button>();
    // The menu gets a canvas of its own with the override flag set, so that it is sorted by the
    // number 20 and not by its place in the screen.
    menu->AddComponent<engine::Canvas>()->SetSortingOrder(20);
    menu->GetComponent<engine::Canvas>()->SetOverrideSorting(true);
    menu->SetActive(false);
    bars->rewardMenu_object = menu;
    root->SetActive(false);
    return parts;
}

}  // namespace tilefall
