/*
 * Assembles the object trees of the level list and returns pointers to the parts that other code
 * has to wire up or recolour. Build makes the hidden menu with its empty scrolling column; the
 * other builders each add one piece under a parent they are given: a row in the column, a button
 * on the row, an entry in the row's entries holder. Coloured parts are registered with ThemeTint
 * and collected in the returned tints, so most colours are left blank at creation. The three piece
 * builders keep their object inactive until its fields are set.
 */
#include "app/LevelListArt.h"

#include <string>

#include "app/Animations.h"
#include "app/GameWorld.h"
#include "app/ThemeTint.h"
#include "app/Ui.h"
#include "core/ApplySafeArea.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "level/I2Helper.h"
#include "level/InterfaceTerms.h"
#include "shell/AudioAction.h"
#include "shell/EmptyLevel.h"
#include "shell/LevelListBtn.h"
#include "shell/LevelListManager.h"
#include "shell/SingleLevel.h"

namespace tilefall {

namespace {

// Row width in canvas units; the 1080 wide viewport leaves 40 free on each side of a centred row.
constexpr float kRowWidth = 1000.f;
constexpr float kSpacing = 16.f;

// Makes a text centred vertically in its parent, with x measured from the parent's centre to the
// caption's centre. The height is copied from the parent once, so the parent must have its size
// before this call. Text and colour are left for the caller to set.
engine::Text* Caption(engine::Scene& s, engine::GameObject* parent, const std::string& name, float x,
                      float width, float size, engine::TextAnchor anchor, const char* font) {
    engine::GameObject* o = s.CreateObject(name, parent);
    o->rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    o->rect().SetPivot({0.5f, 0.5f});
    o->rect().SetSizeDelta({width, parent->rect().size().y});
    o->rect().SetAnchoredPosition({x, 0});
    auto* text = o->AddComponent<engine::Text>();
    text->SetFont(font);
    text->SetFontSize(size);
    text->SetAlignment(anchor);
    // The caption lies over a button, so it must not catch the press meant for it.
    text->raycastTarget = false;
    return text;
}

// Makes a square padlock picture that starts hidden; whoever holds the returned object switches it
// on. The ink is a pointer to a UIColor member, so a chapter button and a level entry can each
// have the lock in the same colour as their own text.
engine::GameObject* Lock(engine::Scene& s, engine::GameObject* parent, float size, const GameWorld& world,
                         std::vector<ThemeTint*>& tints, engine::Color UIColor::*ink) {
    engine::GameObject* lock = s.CreateObject("Lock", parent);
    lock->rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    lock->rect().SetPivot({0.5f, 0.5f});
    lock->rect().SetSizeDelta({size, size});
    auto* image = lock->AddComponent<engine::Image>();
    image->SetSprite("icon_lock");
    image->raycastTarget = false;
    ThemeTint::Keep(tints, *image, world.uiColor, ink, 0.f, 0.8f);
    lock->SetActive(false);
    return lock;
}

}  // namespace

LevelListParts LevelListArt::Build(engine::Scene& s, engine::GameObject* canvas, const GameWorld& world) {
    LevelListParts parts;
    engine::GameObject* menu = Ui::Fill(s, canvas, "LevelList");
    // The dimming layer is also a raycast target, so presses beside the list don't reach what lies
    // behind the menu.
    Ui::Paint(menu, engine::Color::Black().WithAlpha(0.35f), 0, true);
    parts.object = menu;
    parts.manager = menu->AddComponent<LevelListManager>();
    parts.openSound = menu->AddComponent<AudioAction>();
    parts.openSound->actionName = ItemEnum::menu_open;
    parts.openSound->isOnEnabale = true;
    parts.safeArea = menu->AddComponent<ApplySafeArea>();

    engine::GameObject* viewport = Ui::Box(s, menu, "Viewport", 0, 170, 1080, 1560);
    // Rows scrolled past the viewport's edges are clipped here.
    viewport->AddComponent<engine::RectMask>();
    Ui::Paint(viewport, engine::Color::Clear(), 0, true);  // drags start anywhere in the view
    engine::GameObject* content = s.CreateObject("Content", viewport);
    // Anchored across the viewport's top edge with the pivot at the top, the column takes the
    // viewport's width and grows downwards, so its start stays put when rows are added or opened.
    content->rect().SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->rect().SetPivot({0.5f, 1.f});
    // The zero is the width beyond the anchors. The height of 400 is only a starting value, since
    // the size fitter below sets it from the column's items.
    content->rect().SetSizeDelta({0.f, 400.f});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->childAlignment = engine::TextAnchor::UpperCenter;
    column->spacing = kSpacing;
    column->padding.top = 10;
    column->padding.bottom = 60;
    auto* fit = content->AddComponent<engine::ContentSizeFitter>();
    fit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    parts.scroll = viewport->AddComponent<engine::ScrollRect>();
    parts.scroll->content = content;
    parts.scroll->viewport = viewport;

    // The two fixed items before the chapter rows: the title and a thin rule under it.
    engine::GameObject* title = Ui::Box(s, content, "Title", 0, 0, kRowWidth, 130);
    ThemeTint::Keep(
        parts.tints,
        *Ui::Label(s, title, "Text",
                   I2Helper::FromTerm(std::string(InterfaceTerms::Name("MenuSheet/Levels")), false), 76, {},
                   Ui::kBold),
        world.uiColor, &UIColor::textColor);
    engine::GameObject* rule = Ui::Box(s, content, "Rule", 0, 0, 600, 8);
    ThemeTint::Keep(parts.tints, *Ui::Paint(rule, {}, 4), world.uiColor, &UIColor::btnMenuColor);

    // Rows are added under the same object that holds the title and the rule, so code walking its
    // children must allow for those two coming first.
    parts.manager->parentLevels_transform = content;
    parts.manager->scroll = parts.scroll;
    // The menu is hidden only once it is complete, and showing it is left to the holder of the
    // returned parts.
    menu->SetActive(false);
    return parts;
}

// Makes a closed row with no button or entries yet. Opening it means growing from closedHeight to
// openHeight, and the column then moves the rows below.
EmptyLevel* LevelListArt::BuildRow(engine::GameObject& content) {
    engine::Scene& s = content.scene();
    engine::GameObject* row = s.CreateObject("_pack", &content);
    row->SetActive(false);  // fields first, as a loaded template has them
    row->rect().SetAnchors({0, 1}, {0, 1});
    row->rect().SetPivot({0.5f, 1});
    row->rect().SetSizeDelta({kRowWidth, kClosedRow});
    auto* empty = row->AddComponent<EmptyLevel>();
    empty->closedHeight = kClosedRow;
    // Entry i's centre is 310 + 176 i below the row's top.
    empty->openHeight = 310.f + 176.f * 9 + kEntryHeight / 2 + 30.f;
    engine::GameObject* entries = Ui::Fill(s, row, "Entries");
    auto* group = entries->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.f);
    // Alpha 0 only makes the entries invisible; without this they could still take presses while
    // the row is closed.
    group->blocksRaycasts = false;
    empty->entriesParent = entries;
    empty->entriesGroup = group;
    auto* animator = row->AddComponent<engine::Animator>();
    animator->SetController(Animations::LevelListRow());
    // The animator starts switched off, so it doesn't drive the row until something enables it.
    animator->SetEnabled(false);
    empty->animator = animator;
    row->SetActive(true);
    return empty;
}

// Makes the header button of one row. It is 200 high in a closed row of 220, which leaves 20 free
// under it in addition to the column's spacing.
LevelListButtonParts LevelListArt::BuildChapterButton(engine::GameObject& row, const GameWorld& world) {
    LevelListButtonParts parts;
    engine::Scene& s = row.scene();
    engine::GameObject* o = Ui::Box(s, &row, "LevelBtn_Pack", 0, 0, kRowWidth, kClosedRow - 20);
    o->SetActive(false);
    // Pinned to the row's top edge, the button stays in place while the row grows downwards
    // beneath it.
    o->rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    o->rect().SetPivot({0.5f, 1});
    o->rect().SetAnchoredPosition({0, 0});
    ThemeTint::Keep(parts.tints, *Ui::Paint(o, {}, 48, true), world.uiColor, &UIColor::btnMenuColor);
    parts.press = o->AddComponent<engine::Button>();
    auto* button = o->AddComponent<LevelListBtn>();
    // This is the name of the term, not its translation as in the menu's title, so the text still
    // has to be looked up when the caption is written.
    button->chapterString = std::string(InterfaceTerms::Name("MenuSheet/Chapter"));
    // Laid out for right-to-left reading: the caption at the right, the range at the left.
    button->numText_pack = Caption(s, o, "Chapter", 240, 440, 64, engine::TextAnchor::MiddleRight, Ui::kBold);
    button->numText_levels =
        Caption(s, o, "Range", -260, 400, 52, engine::TextAnchor::MiddleLeft, Ui::kRegular);
    ThemeTint::Keep(parts.tints, *button->numText_pack, world.uiColor, &UIColor::textColor);
    ThemeTint::Keep(parts.tints, *button->numText_levels, world.uiColor, &UIColor::textColor);
    button->lockObject = Lock(s, o, 72, world, parts.tints, &UIColor::textColor);
    parts.button = button;
    o->SetActive(true);
    return parts;
}

// Makes one level entry, 940 wide, so 30 narrower than the row on each side. Its position is not
// set here: the caller has to place it.
SingleLevelParts LevelListArt::BuildEntry(engine::GameObject& entries, const GameWorld& world) {
    SingleLevelParts parts;
    engine::Scene& s = entries.scene();
    engine::GameObject* o = s.CreateObject("index", &entries);
    o->SetActive(false);
    o->rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    // With the anchor at the top and the pivot in the middle, the vertical position is the
    // distance from the holder's top to the entry's centre, the measure BuildRow uses for the open
    // height.
    o->rect().SetPivot({0.5f, 0.5f});
    o->rect().SetSizeDelta({kRowWidth - 60, kEntryHeight});
    ThemeTint::Keep(parts.tints, *Ui::Paint(o, {}, 36, true), world.uiColor, &UIColor::stackLetter_normal);
    parts.press = o->AddComponent<engine::Button>();
    auto* entry = o->AddComponent<SingleLevel>();
    entry->group = o->AddComponent<engine::CanvasGroup>();
    // Right-to-left reading: the number at the right, the subject to its left.
    entry->levelNumText = Caption(s, o, "Number", 330, 240, 56, engine::TextAnchor::MiddleLeft, Ui::kBold);
    entry->nameText = Caption(s, o, "Subject", -130, 620, 52, engine::TextAnchor::MiddleRight, Ui::kRegular);
    ThemeTint::Keep(parts.tints, *entry->levelNumText, world.uiColor, &UIColor::letterColor);
    ThemeTint::Keep(parts.tints, *entry->nameText, world.uiColor, &UIColor::letterColor);
    entry->lockObject = Lock(s, o, 64, world, parts.tints, &UIColor::letterColor);
    parts.entry = entry;
    o->SetActive(true);
    return parts;
}

}  // namespace tilefall
