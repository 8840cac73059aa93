/*
 * Builds the object trees for the backgrounds: the holder, the rows and their packs of slots, and
 * the menu that scrolls its content. The builders lay out objects and wire components, and leave
 * what callers need in the parts structs; BuildMenu fills the same kind of struct that BuildHolder
 * returns. Theme colours are tied to members of world.uiColor through ThemeTint, with parts.tints
 * passed along to keep them.
 */
#include "app/BackgroundArt.h"

#include <string>

#include "app/GameWorld.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "core/ApplySafeArea.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "level/InterfaceTerms.h"
#include "shell/AudioAction.h"
#include "shell/BackgroundFadeController.h"
#include "shell/BackgroundManager.h"
#include "shell/BackgroundPack.h"
#include "shell/SingleBackground.h"

namespace tilefall {

namespace {
constexpr float kRowWidth = 1080.f;
constexpr float kRowHeight = 600.f;  // the row's width over 1.8
}  // namespace

BackgroundParts BackgroundArt::BuildHolder(engine::Scene& s, engine::GameObject* canvas) {
    BackgroundParts parts;
    parts.holder = Ui::Fill(s, canvas, "Backgrounds");
    parts.holder->SetSiblingIndex(0);
    parts.fade = parts.holder->AddComponent<BackgroundFadeController>();
    return parts;
}

engine::GameObject* BackgroundArt::BuildEmptyRow(engine::GameObject& parent) {
    engine::GameObject* row = parent.scene().CreateObject("Row", &parent);
    // The fixed size matters: the menu's column does not size its children, and BuildMenu reckons
    // the content height from kRowHeight.
    row->rect().SetSizeDelta({kRowWidth, kRowHeight});
    return row;
}

BackgroundPackParts BackgroundArt::BuildPack(engine::GameObject& parent, const GameWorld& world) {
    BackgroundPackParts parts;
    engine::Scene& s = parent.scene();
    engine::GameObject* row = Ui::Fill(s, &parent, "Pack");
    parts.pack = row->AddComponent<BackgroundPack>();
    for (int i = 0; i < kSlotsPerRow; i++) {
        engine::GameObject* slotObject = s.CreateObject("Slot" + std::to_string(i), row);
        // A slot takes a third of the row, less 40: slot 1 spans 1/3 to 2/3, so in a 1080 by 600
        // parent it is 360 - 40 = 320 wide and 600 - 40 = 560 high. The divisor 3 has to agree
        // with kSlotsPerRow.
        slotObject->rect().SetAnchors({i / 3.f, 0.f}, {(i + 1) / 3.f, 1.f});
        slotObject->rect().SetSizeDelta({-40.f, -40.f});
        ThemeTint::Keep(parts.tints, *Ui::Paint(slotObject, {}, 24, true), world.uiColor,
                        &UIColor::stackLetter_normal);
        auto* slot = slotObject->AddComponent<SingleBackground>();
        // Centred across a 320 wide slot, with 39 left on both sides of 242. The lock further down
        // uses the same box so its shade covers the picture exactly; change them together.
        engine::GameObject* picture = Ui::Box(s, slotObject, "Picture", 39, 14, 242, 430);
        slot->backgroundImage = Ui::Paint(picture, engine::Color::White());
        slot->blackSprite = "";
        engine::GameObject* name = Ui::Box(s, slotObject, "Name", 0, 458, 320, 70);
        slot->nameText = Ui::Label(s, name, "Text", "", 34, {}, Ui::kBold);
        ThemeTint::Keep(parts.tints, *slot->nameText, world.uiColor, &UIColor::letterColor);
        engine::GameObject* lock = Ui::Box(s, slotObject, "Lock", 39, 14, 242, 430);
        Ui::Paint(lock, engine::Color::Black().WithAlpha(0.55f));
        slot->lockImage_object = lock;
        slot->lockText = Ui::Label(s, lock, "Text", "", 40, engine::Color::White(), Ui::kBold);
        slot->levelString = std::string(InterfaceTerms::Name("MenuSheet/Level"));
        parts.pack->singBackground_list.push_back(slot);
        // The button gets the same index as its slot in the pack's list, so the two can be matched
        // by position.
        parts.slots[static_cast<std::size_t>(i)] = slotObject->AddComponent<engine::Button>();
    }
    return parts;
}

void BackgroundArt::BuildMenu(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world,
                              BackgroundParts& parts) {
    engine::GameObject* menu = Ui::Fill(s, canvas, "BackgroundMenu");
    Ui::Paint(menu, engine::Color::Black().WithAlpha(0.35f), 0, true);
    engine::GameObject* viewport = Ui::Box(s, menu, "Viewport", 0, 180, 1080, 1500);
    viewport->AddComponent<engine::RectMask>();
    engine::GameObject* content = s.CreateObject("Content", viewport);
    // Pinned to the viewport's top edge with the pivot at the top, so added height extends
    // downward.
    content->rect().SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->rect().SetPivot({0.5f, 1.f});
    // Adding 2 before dividing rounds up to whole rows: 7 backgrounds give 9 / 3 = 3 rows and a
    // height of 1800, more than the 1500 viewport, so they scroll; 6 give 2 rows and 1200.
    content->rect().SetSizeDelta({0.f, kRowHeight * static_cast<float>((world.backgrounds.Count() + 2) / 3)});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->childControlWidth = false;
    column->childControlHeight = false;
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;

    // The manager of the backgrounds lives on the menu: it lays the menu out the first time it opens
    // and marks the current background each time.
    parts.manager = menu->AddComponent<BackgroundManager>();
    parts.manager->list_parent = content;
    // The marking frame: four bars around the slot, in the theme's selection colour.
    engine::GameObject* frame = s.CreateObject("Selected", content);
    const engine::Vec2 edges[4][2] = {{{0.f, 0.f}, {1.f, 0.f}},
                                      {{0.f, 1.f}, {1.f, 1.f}},
                                      {{0.f, 0.f}, {0.f, 1.f}},
                                      {{1.f, 0.f}, {1.f, 1.f}}};
    for (int i = 0; i < 4; i++) {
        engine::GameObject* bar = s.CreateObject("Edge" + std::to_string(i), frame);
        bar->rect().SetAnchors(edges[i][0], edges[i][1]);
        // Bars 0 and 1 run across, 2 and 3 upright: 12 thick and 20 shorter than their side, so a
        // side of 320 gets a bar of 300.
        bar->rect().SetSizeDelta(i < 2 ? engine::Vec2{-20.f, 12.f} : engine::Vec2{12.f, -20.f});
        ThemeTint::Keep(parts.tints, *Ui::Paint(bar, {}, 6), world.uiColor, &UIColor::stackLetter_selected);
    }
    parts.manager->selectedImage_rect = frame;
    // The menu opens with its sound.
    parts.openSound = menu->AddComponent<AudioAction>();
    parts.openSound->actionName = ItemEnum::menu_open;
    parts.openSound->isOnEnabale = true;
    parts.safeArea = menu->AddComponent<ApplySafeArea>();
    parts.menu = menu;
    // Hidden only after everything is attached, so showing the menu later is what counts as
    // opening it.
    menu->SetActive(false);
}

}  // namespace tilefall
