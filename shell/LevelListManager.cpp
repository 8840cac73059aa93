/*
 * Builds the chapter rows once, then moves a limited number of buttons and two sets of level
 * entries among them. Row numbers are child positions in the scrolling content, so the first
 * chapter is at levelBtn_availableIndexStart, not at 0. The first enable builds the list; later
 * ones refresh what a changed last level affects. Opening a row closes the previous one, brings in
 * a set of entries and starts a glide that Update carries out. The top and bottom indices bound
 * the consecutive rows that hold buttons and must change together with the buttons' parents.
 */
#include "shell/LevelListManager.h"

#include <algorithm>
#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"
#include "engine/Log.h"
#include "engine/ScrollRect.h"
#include "engine/Time.h"
#include "level/I2Helper.h"
#include "level/LevelList.h"
#include "shell/EmptyLevel.h"
#include "shell/LevelListBtn.h"
#include "shell/SingleLevel.h"
#include "shell/StartManager.h"

namespace tilefall {

int LevelListManager::LastLevel() const {
    return startManager_script ? startManager_script->LevelNumlast() : 1;
}

int LevelListManager::CurrentLevel() const {
    return startManager_script ? startManager_script->LevelNumCurrent() : 1;
}

// With rows starting at 2 and ten levels a chapter, level 10 gives 2 + 9 / 10 = 2 and level 11
// gives 2 + 10 / 10 = 3. Levels below 1 count as 1.
int LevelListManager::RowOfLevel(int level) const {
    // Level 10 belongs to the first chapter, level 11 to the second; levels after the last listed
    // chapter show in the last one.
    const int row = levelBtn_availableIndexStart + (std::max(level, 1) - 1) / levelInPack;
    // With no chapters the end index lies below the start; the inner max keeps the bounds in
    // order, as std::clamp requires.
    return std::clamp(row, levelBtn_availableIndexStart,
                      std::max(levelBtn_availableIndexEnd, levelBtn_availableIndexStart));
}

// Positions outside the chapter rows give null, so a fixed item is not mistaken for a chapter.
engine::GameObject* LevelListManager::Row(int row) const {
    if (!parentLevels_transform || row < levelBtn_availableIndexStart || row > levelBtn_availableIndexEnd)
        return nullptr;
    return parentLevels_transform->GetChild(static_cast<std::size_t>(row));
}

EmptyLevel* LevelListManager::RowComponent(int row) const {
    engine::GameObject* o = Row(row);
    return o ? o->GetComponent<EmptyLevel>() : nullptr;
}

// Finds the button by its parent instead of a stored row number, so reparenting a button is enough
// to keep this lookup right.
LevelListBtn* LevelListManager::ButtonAt(int row) const {
    engine::GameObject* o = Row(row);
    if (!o) return nullptr;
    for (LevelListBtn* b : buttons_)
        if (b->gameObject().parent() == o) return b;
    return nullptr;
}

// The first entry stands for its whole set, because a set is moved together. The search climbs
// through the ancestors, since entries may lie in a container inside the row.
EmptyLevel* LevelListManager::RowOf(const std::vector<SingleLevel*>& list) const {
    if (list.empty()) return nullptr;
    for (engine::GameObject* o = list.front()->gameObject().parent(); o; o = o->parent())
        if (auto* row = o->GetComponent<EmptyLevel>()) return row;
    return nullptr;
}

engine::GameObject* LevelListManager::EntriesParent(int row) const {
    EmptyLevel* r = RowComponent(row);
    if (!r) return nullptr;
    return r->entriesParent ? r->entriesParent.get() : &r->gameObject();
}

// Corners 0 and 2 are opposite, so their midpoint is the centre. It is converted to the view's own
// space to be comparable with heightMax. Without a scroll view the result is 0 and no button is
// recycled.
float LevelListManager::OffsetFromView(const engine::Component& c) const {
    if (!scroll) return 0.f;
    const engine::RectTransform& view = scroll->rectTransform();
    const auto corners = c.rectTransform().GetWorldCorners();
    const engine::Vec2 centre = view.InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    return centre.y - view.rect().center().y;
}

void LevelListManager::OnEnable() {
    // A glide that was cut short when the list was hidden does not resume.
    isMoving = false;
    if (!built_) {
        Build();
    } else {
        ShowAgain();
    }
}

void LevelListManager::Build() {
    built_ = true;
    const int count = startManager_script ? startManager_script->NormalLevelCount() : 0;
    // The integer division drops an incomplete chapter: 57 levels give 5 rows, at positions 2 to
    // 6.
    emptyLevel_num = count / levelInPack;
    levelBtn_availableIndexEnd = levelBtn_availableIndexStart + emptyLevel_num - 1;
    if (emptyLevel_num <= 0 || !parentLevels_transform || !emptyLevel_pref) {
        engine::Log::Warning("Level list: no full chapter of " + std::to_string(levelInPack) +
                             " levels to list");
        return;
    }
    // The content must hold just the fixed items at this point, so that row k lands at child
    // position levelBtn_availableIndexStart + k, on which the row lookups rely.
    for (int k = 0; k < emptyLevel_num; ++k) {
        engine::GameObject* row = emptyLevel_pref(*parentLevels_transform);
        row->name = "_pack " + std::to_string(levelInPack * k + 1) + " - " +
                    std::to_string(levelInPack * k + levelInPack);
    }
    engine::Log::Info("LevelBtn_create");
    const int last = LastLevel();
    // As many buttons as there are chapters, up to levelBtn_num, never before the first row nor
    // past the last.
    const int made = std::min(levelBtn_num, emptyLevel_num);
    int b = RowOfLevel(last);
    // The window of buttons is pushed up when it would pass the end. With 30 chapters in rows 2 to
    // 31, 20 buttons and last level 250, the row is 26; 26 + 19 exceeds 31, so the buttons take
    // rows 12 to 31.
    if (b + made - 1 > levelBtn_availableIndexEnd) b = levelBtn_availableIndexEnd - made + 1;
    b = std::max(b, levelBtn_availableIndexStart);
    levelBtn_curentIndex_top = b;
    levelBtn_curentIndex_bottom = b + made - 1;
    if (levelBtn_pref)
        for (int row = levelBtn_curentIndex_top; row <= levelBtn_curentIndex_bottom; ++row) MakeButton(row);

    const int r = RowOfLevel(last);
    // The second set waits in the next row, or in the one before when the first set is in the last
    // row.
    int r2 = r + 1 > levelBtn_availableIndexEnd ? r - 1 : r + 1;
    if (r2 < levelBtn_availableIndexStart) r2 = r;  // a single chapter: both sets share its row
    if (singleLevel_pref) {
        MakeEntries(singleLevel_list1, r, true);
        MakeEntries(singleLevel_list2, r2, false);
    }
    engine::Log::Info(std::to_string(r) + "   " + std::to_string(r2));
    // Measured before OpenCurrentChapter unfolds a row, because RowStep needs the closed height.
    if (engine::GameObject* first = Row(levelBtn_availableIndexStart))
        emptyLevel_sizeDelta = first->rect().size();
    OpenCurrentChapter();
    lastLevelNum_lastOpen = last;
}

void LevelListManager::MakeButton(int row) {
    engine::GameObject* o = levelBtn_pref(*Row(row));
    o->name = "LevelBtn_Pack";
    o->SetSiblingIndex(0);
    auto* button = o->GetComponent<LevelListBtn>();
    if (!button) return;
    // Must be set before SetData, which reads the chapter size and the last level from the
    // manager.
    button->manager = this;
    buttons_.push_back(button);
    button->SetData(row - levelBtn_availableIndexStart);
}

void LevelListManager::MakeEntries(std::vector<SingleLevel*>& list, int row, bool shown) {
    engine::GameObject* parent = EntriesParent(row);
    for (int i = 0; i < levelInPack; ++i) {
        engine::GameObject* o = singleLevel_pref(*parent);
        o->name = "index (" + std::to_string(i) + ")";
        auto* entry = o->GetComponent<SingleLevel>();
        if (!entry) continue;
        entry->startManager_script = startManager_script;
        // Only the first set starts pressable; MoveEntries switches this whenever a set changes
        // rows.
        entry->SetPressable(shown);
        list.push_back(entry);
    }
    FillEntries(list, row);
}

void LevelListManager::FillEntries(std::vector<SingleLevel*>& list, int row) {
    const int last = LastLevel();
    const bool rtl = I2Helper::IsRTL();
    for (std::size_t i = 0; i < list.size(); ++i) {
        SingleLevel* entry = list[i];
        engine::RectTransform& r = entry->rectTransform();
        // Entries run downward from the row's top: with 310 and 176, entry 0 is at -310 and entry
        // 3 at -(310 + 528) = -838.
        r.SetAnchoredPosition(
            {r.anchoredPosition().x, -(singlePos_top + singlePos_diff * static_cast<float>(i))});
        // The fifth entry (i = 4) of row 5 is level 4 + 1 + 10 * (5 - 2) = 35.
        const int level = static_cast<int>(i) + 1 + levelInPack * (row - levelBtn_availableIndexStart);
        const bool locked = level > last;
        entry->SetData(level, locked ? "" : LevelList::subject(level, LevelType::Normal), locked, rtl);
    }
}

void LevelListManager::MoveEntries(std::vector<SingleLevel*>& list, const std::vector<SingleLevel*>& other,
                                   int row) {
    engine::GameObject* target = EntriesParent(row);
    if (!target) return;
    // A row that already holds the other set keeps it; moving this one in as well would stack two
    // sets in the same places.
    if (RowOf(other) == RowComponent(row)) {
        engine::Log::Error("** Parents are the SAME **");
        return;
    }
    for (SingleLevel* entry : list) {
        entry->gameObject().SetParent(target);
        entry->SetPressable(true);
    }
    for (SingleLevel* entry : other) entry->SetPressable(false);
    // The level numbers depend on the row, so the set is filled again after each move.
    FillEntries(list, row);
}

// Goes through the button when the row has one, so that its isListOpen is set as by a press. The
// current level's row may lie outside the window of buttons; then the row is opened directly.
void LevelListManager::OpenCurrentChapter() {
    const int row = RowOfLevel(CurrentLevel());
    if (LevelListBtn* button = ButtonAt(row)) {
        button->Button_openList();
    } else {
        engine::Log::Error("** level btn is Empty **");
        ListPlace_SetPosition(row);
    }
}

void LevelListManager::ListPlace_SetPosition(int row) {
    EmptyLevel* opening = RowComponent(row);
    if (!opening) return;
    // The previous row is closed before a set is chosen, because the choice below depends on
    // whether the row of list 1 is animating.
    if (lastEmptyLevel_object)
        if (auto* previous = lastEmptyLevel_object->GetComponent<EmptyLevel>()) previous->Close();
    lastEmptyLevel_object = &opening->gameObject();
    engine::Log::Info("SingleLevel_CheckParent " + std::to_string(row) + " " + std::to_string(levelInPack));
    EmptyLevel* holder1 = RowOf(singleLevel_list1);
    // While the row of list 1 is animating, its entries must stay there, so list 2 is taken. In
    // every other case list 1 moves.
    if (holder1 && holder1->IsAnimating()) {
        engine::Log::Info("list 2");
        MoveEntries(singleLevel_list2, singleLevel_list1, row);
    } else {
        engine::Log::Info("list 1");
        MoveEntries(singleLevel_list1, singleLevel_list2, row);
    }
    opening->Open();
    StartGlide(row);
}

// Distance from one closed row to the next. The size measured in Build comes first; the distance
// between the first two rows is only a fallback, as it would grow while the first one is unfolded.
float LevelListManager::RowStep() const {
    engine::GameObject* a = Row(levelBtn_availableIndexStart);
    engine::GameObject* b = Row(levelBtn_availableIndexStart + 1);
    float spacing = 0.f;
    if (parentLevels_transform)
        if (auto* group = parentLevels_transform->GetComponent<engine::VerticalLayoutGroup>())
            spacing = group->spacing;
    if (emptyLevel_sizeDelta.y > 0.f) return emptyLevel_sizeDelta.y + spacing;
    if (a && b) {
        const float d = a->rect().anchoredPosition().y - b->rect().anchoredPosition().y;
        if (d != 0.f) return d;
    }
    return startDiffPos;
}

float LevelListManager::GlideTarget(int row) const {
    if (!parentLevels_transform || !scroll) return 0.f;
    engine::GameObject& content = *parentLevels_transform;
    float top = 0.f, spacing = 0.f, bottomPad = 0.f;
    if (auto* group = content.GetComponent<engine::VerticalLayoutGroup>()) {
        top = group->padding.top;
        bottomPad = group->padding.bottom;
        spacing = group->spacing;
    }
    // The fixed items, then the closed rows above: the rows above end closed, whatever they do now.
    float offset = top;
    for (int i = 0; i < levelBtn_availableIndexStart; ++i)
        if (engine::GameObject* item = content.GetChild(static_cast<std::size_t>(i)))
            offset += item->rect().size().y + spacing;
    // With fixed items of 300 and 200, spacing 10, no padding and a step of 260, row 4 starts at
    // 520 + 2 * 260 = 1040. The glide then aims at 1039, leaving position_space above it.
    offset += RowStep() * static_cast<float>(row - levelBtn_availableIndexStart);
    const EmptyLevel* opening = RowComponent(row);
    const float openExtra = opening ? opening->openHeight - opening->closedHeight : 0.f;
    // Height the content will have once this row is open and the others are closed. Each row step
    // includes a spacing, so the one after the last row is taken off.
    const float contentHeight = offset +
                                RowStep() * static_cast<float>(levelBtn_availableIndexEnd - row + 1) +
                                openExtra - spacing + bottomPad;
    // Rows near the end cannot reach the top of the view, so the target stops where the content
    // ends; content shorter than the view gives 0.
    const float maxScroll = std::max(0.f, contentHeight - scroll->rectTransform().rect().height);
    return std::clamp(offset - position_space, 0.f, maxScroll);
}

void LevelListManager::StartGlide(int row) {
    if (!parentLevels_transform) return;
    // Leftover scrolling speed would otherwise pull against the glide.
    if (scroll) scroll->StopMovement();
    oldParentPosition = parentLevels_transform->rect().anchoredPosition();
    newParentPosition = {oldParentPosition.x, GlideTarget(row)};
    positionTime_start = engine::Time::time();
    isMoving = true;
}

void LevelListManager::Update() {
    if (!isMoving || !parentLevels_transform) return;
    if (scroll && scroll->isDragging()) {
        isMoving = false;  // the finger takes over
        return;
    }
    // A duration of zero or less finishes the glide in a single frame.
    const float t = positionTime_duration > 0.f
                        ? std::clamp(static_cast<float>((engine::Time::time() - positionTime_start) /
                                                        positionTime_duration),
                                     0.f, 1.f)
                        : 1.f;
    // The position is worked out from the stored ends, so uneven frames add no drift: 0.1 s into
    // 0.4 s, a glide from 0 to 400 stands at 100.
    parentLevels_transform->rect().SetAnchoredPosition(oldParentPosition +
                                                       (newParentPosition - oldParentPosition) * t);
    if (t >= 1.f) {
        isMoving = false;
    } else {
        engine::Engine::Instance().MarkBusy();
    }
}

// Moves the topmost button to the row below the lowest one, whichever button asked. A window of
// rows 2 to 21 becomes 3 to 22, and the moved button shows pack 22 - 2 = 20. At the last chapter
// nothing moves.
void LevelListManager::LevelBtn_goDown() {
    if (levelBtn_curentIndex_bottom >= levelBtn_availableIndexEnd) return;
    LevelListBtn* moving = ButtonAt(levelBtn_curentIndex_top);
    LevelListBtn* bottom = ButtonAt(levelBtn_curentIndex_bottom);
    if (!moving || !bottom) return;
    // Only while the lowest button is near the view: otherwise the button would land far below
    // it and come straight back.
    if (OffsetFromView(*bottom) < -moving->heightMax) return;
    moving->gameObject().SetParent(Row(levelBtn_curentIndex_bottom + 1));
    moving->gameObject().SetSiblingIndex(0);
    ++levelBtn_curentIndex_top;
    ++levelBtn_curentIndex_bottom;
    moving->SetData(levelBtn_curentIndex_bottom - levelBtn_availableIndexStart);
}

// The mirror of LevelBtn_goDown: the lowest button goes to the row above the top one, and the
// window shifts up by one.
void LevelListManager::LevelBtn_goUp() {
    if (levelBtn_curentIndex_top <= levelBtn_availableIndexStart) return;
    LevelListBtn* moving = ButtonAt(levelBtn_curentIndex_bottom);
    LevelListBtn* top = ButtonAt(levelBtn_curentIndex_top);
    if (!moving || !top) return;
    // While the top button is itself too far above the view, the moved one would land even higher
    // and be sent back.
    if (OffsetFromView(*top) > moving->heightMax) return;
    moving->gameObject().SetParent(Row(levelBtn_curentIndex_top - 1));
    moving->gameObject().SetSiblingIndex(0);
    --levelBtn_curentIndex_top;
    --levelBtn_curentIndex_bottom;
    moving->SetData(levelBtn_curentIndex_top - levelBtn_availableIndexStart);
}

void LevelListManager::Refresh(int fromRow, int toRow) {
    EmptyLevel* row1 = RowOf(singleLevel_list1);
    EmptyLevel* row2 = RowOf(singleLevel_list2);
    for (int row = fromRow; row <= toRow; ++row) {
        if (LevelListBtn* button = ButtonAt(row)) button->SetData(row - levelBtn_availableIndexStart);
        EmptyLevel* o = RowComponent(row);
        if (o && o == row1) FillEntries(singleLevel_list1, row);
        // When both sets share a row, only the first is filled.
        if (o && o == row2 && row2 != row1) FillEntries(singleLevel_list2, row);
    }
}

void LevelListManager::ShowAgain() {
    if (scroll) scroll->StopMovement();
    const int last = LastLevel();
    // Zero means that no build has been completed. Otherwise only the rows between the old and new
    // last level can change their locks: going from 18 to 31 refreshes rows 3 to 5.
    if (lastLevelNum_lastOpen != 0 && lastLevelNum_lastOpen != last) {
        engine::Log::Info("** refresh level list ");
        Refresh(RowOfLevel(std::min(lastLevelNum_lastOpen, last)),
                RowOfLevel(std::max(lastLevelNum_lastOpen, last)));
    }
    if (emptyLevel_num > 0) OpenCurrentChapter();
    lastLevelNum_lastOpen = last;
}

}  // namespace tilefall
