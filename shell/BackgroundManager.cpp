/*
 * Keeps the chosen background's index in the preferences and builds the object, the interface
 * colours and the menu from it. A press goes from SlotPressed through the lock check to
 * ChangeBackground, which hands the old object to the fade and calls CreateBackground for the new
 * one. The menu has one light empty row per three backgrounds, while a few packs of slots move
 * between those rows. The top and bottom indexes mark the rows that hold packs and must change
 * together with them.
 */
#include "shell/BackgroundManager.h"

#include <algorithm>
#include <string>

#include "core/GameEvent.h"
#include "core/UIColor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ScrollRect.h"
#include "level/I2Helper.h"
#include "level/LevelNumbers.h"
#include "shell/BackgroundFadeController.h"
#include "shell/BackgroundInfo.h"
#include "shell/BackgroundList.h"
#include "shell/BackgroundPack.h"
#include "shell/ButtonManager.h"
#include "shell/SingleBackground.h"

namespace tilefall {

int BackgroundManager::currentBackground_index() const {
    // With nothing stored yet the index is 0, so the first entry of the list is shown.
    return engine::Preferences::Current().GetInt(kIndexKey, 0);
}

void BackgroundManager::currentBackground_index(int index) {
    engine::Preferences::Current().SetInt(kIndexKey, index);
}

const BackgroundClass* BackgroundManager::Current() const {
    return backgroundList_object ? backgroundList_object->At(currentBackground_index()) : nullptr;
}

bool BackgroundManager::IsOpen(int index) const {
    const BackgroundClass* entry = backgroundList_object ? backgroundList_object->At(index) : nullptr;
    const LevelNumbers& numbers = LevelNumbers::OrLaunchValues(levelNumbers);
    // The comparison is strict: a background with lock level 10 opens when levelNum_last is 11. An
    // index outside the list is never open.
    return entry && (entry->alwaysOpen || entry->levelLock < numbers.levelNum_last);
}

void BackgroundManager::FirstTimeCheck() {
    CreateBackground();
    if (const BackgroundClass* entry = Current(); entry && entry->script && buttonManager_script)
        buttonManager_script->Color_SetStart(entry->script->btnMenuColor, entry->script->btnGameColor);
}

void BackgroundManager::CreateBackground() {
    const BackgroundClass* entry = Current();
    // An index outside the list leaves the interface colours and the present object as they are.
    if (!entry || !entry->script) {
        engine::Log::Error("background index " + std::to_string(currentBackground_index()) +
                           " is outside the background list");
        return;
    }
    const BackgroundInfoClass& info = *entry->script;
    // The theme goes into uiColor before colorEvent is raised, so a listener that reads uiColor
    // meets the new colours.
    if (uiColor) uiColor->SetColor(info);
    if (engine::GameObject* parent = background_parent.get(); parent && entry->object_pref) {
        engine::GameObject* created = entry->object_pref(*parent);
        // The template adds its object as the last child; moving it to the front of the order puts
        // it beneath the old background that is fading out.
        if (created) created->SetSiblingIndex(0);
        currentBackground = created;
    }
    if (colorEvent) colorEvent->Raise();
    if (buttonManager_script) buttonManager_script->ColorController(info);
}

void BackgroundManager::ChangeBackground(int index) {
    if (index == currentBackground_index()) return;
    // Checked before the old background is given up, so a bad index leaves the screen and the
    // stored choice unchanged.
    if (!backgroundList_object || !backgroundList_object->At(index)) {
        engine::Log::Error("background index " + std::to_string(index) + " is outside the background list");
        return;
    }
    // This must come before CreateBackground, which overwrites currentBackground and would lose
    // the old object.
    if (BackgroundFadeController* fade = backgroundFadeController_script.get())
        fade->Fade(currentBackground.get());
    else if (engine::GameObject* old = currentBackground.get())
        engine::GameObject::Destroy(old);
    // CreateBackground finds its entry through the stored index, so the index is saved first.
    currentBackground_index(index);
    CreateBackground();
}

void BackgroundManager::SelectedBackground_inBackgroundMenu(int index) {
    engine::Log::Info(" Background selected Index: " + std::to_string(index));
    ChangeBackground(index);
    // The menu closes even when the background picked is the one already showing.
    if (buttonManager_script) buttonManager_script->BackMenu();
}

void BackgroundManager::SelectedBackground_changes(int index) {
    ChangeBackground(index);
}

void BackgroundManager::SlotPressed(int packIndex, int slot) {
    // Slots are numbered across rows: slot 1 of pack 2 is background 1 + 3 * 2 = 7.
    const int index = slot + backgroundPack_childCount * packIndex;
    if (!IsOpen(index)) {
        engine::Log::Error("** background is LOCKED **");
        return;
    }
    SelectedBackground_inBackgroundMenu(index);
}

// The argument is a child index under list_parent, not a list row: row r sits at emptyIndex_start
// + r.
engine::GameObject* BackgroundManager::EmptyRow(int childIndex) const {
    engine::GameObject* parent = list_parent.get();
    return parent ? parent->GetChild(static_cast<std::size_t>(childIndex)) : nullptr;
}

void BackgroundManager::FillPack(BackgroundPack& pack, int row) {
    pack.packIndex = row;
    for (int s = 0; s < static_cast<int>(pack.singBackground_list.size()); s++) {
        SingleBackground* slot = pack.singBackground_list[static_cast<std::size_t>(s)].get();
        if (!slot) continue;
        // The last row can reach past the list: with 7 backgrounds, row 2 covers indexes 6, 7 and
        // 8, and the last two slots are given no data. Each slot still receives its number,
        // counted from 1.
        const int index = backgroundPack_childCount * row + s;
        const BackgroundClass* entry = backgroundList_object ? backgroundList_object->At(index) : nullptr;
        std::optional<BackgroundButtonData> data;
        if (entry && entry->script) {
            data = BackgroundButtonData{I2Helper::FromTerm(entry->script->nameString, false),
                                        entry->levelLock, entry->script->viewImage, entry->alwaysOpen};
        }
        slot->levelNumbers = levelNumbers;
        slot->SetData(std::move(data), index + 1);
    }
}

void BackgroundManager::Start() {
    BuildMenu();
}

void BackgroundManager::BuildMenu() {
    engine::GameObject* parent = list_parent.get();
    // While a needed reference is missing, menuBuilt_ stays false and OnEnable leaves the menu
    // alone.
    if (!parent || !backgroundList_object || !empty_pref || !backgroundPack_pref || menuBuilt_) return;
    menuBuilt_ = true;
    backgroundCount = backgroundList_object->Count();
    // The parent may already have children; the rows come after them, and every later row index is
    // offset by this count.
    emptyIndex_start = static_cast<int>(parent->childCount());
    // Rounds up to whole rows: 7 backgrounds give (7 + 2) / 3 = 3 rows, and 6 give 2.
    empty_count = (backgroundCount + backgroundPack_childCount - 1) / backgroundPack_childCount;
    emptyIndex_end = emptyIndex_start + empty_count - 1;
    const float width = engine::RectTransform::CanvasSize().x;
    for (int i = 0; i < empty_count; i++) {
        // Rows are found later by child index, so each call has to append exactly one child to the
        // parent.
        engine::GameObject* row = empty_pref(*parent);
        // A canvas 1080 wide gives rows 600 high.
        if (row) row->rect().SetSizeDelta({width, std::floor(width / 1.8f)});
    }
    // A short list has fewer rows than slot rows: make only as many as it needs.
    const int packCount = std::min(backgroundPack_count, empty_count);
    backgroundPack_curentIndex_top = emptyIndex_start;
    backgroundPack_curentIndex_bottom = emptyIndex_start + packCount - 1;
    for (int p = 0; p < packCount; p++) {
        BackgroundPack* pack = backgroundPack_pref(*EmptyRow(emptyIndex_start + p));
        if (!pack) continue;
        pack->backgroundManager_script = this;
        packs.push_back(pack);
        FillPack(*pack, p);
    }
    engine::Log::Info(">>> empty_count: " + std::to_string(empty_count) +
                      "    background Count : " + std::to_string(backgroundCount) +
                      "  divide: " + std::to_string(static_cast<float>(backgroundCount) / 3.f));
    // The slots of the first pack serve as patterns for the marking frame, which copies their
    // anchors, position and size.
    if (!packs.empty())
        for (std::size_t s = 0; s < exampleRect.size() && s < packs[0]->singBackground_list.size(); s++)
            if (SingleBackground* slot = packs[0]->singBackground_list[s].get())
                exampleRect[s] = &slot->gameObject();
    PlaceMarkingFrame();
}

void BackgroundManager::OnEnable() {
    // Enabling can come before Start, when there are no rows yet to hold the frame.
    if (!menuBuilt_) return;
    PlaceMarkingFrame();
    if (engine::GameObject* parent = list_parent.get())
        if (auto* scroll = parent->GetComponentInParent<engine::ScrollRect>())
            scroll->SetVerticalNormalizedPosition(1.f);
}

void BackgroundManager::PlaceMarkingFrame() {
    engine::GameObject* frame = selectedImage_rect.get();
    const int index = currentBackground_index();
    engine::GameObject* row = EmptyRow(emptyIndex_start + index / backgroundPack_childCount);
    engine::GameObject* example =
        exampleRect[static_cast<std::size_t>(index % backgroundPack_childCount)].get();
    if (!frame || !row || !example || index < 0 || index >= backgroundCount) return;
    // The frame hangs on the empty row and not on a pack, so it stays with its background when
    // packs are recycled. For index 7 that is row 2, with the layout of slot 1.
    frame->SetParent(row);
    frame->rect().SetAnchors(example->rect().anchorMin(), example->rect().anchorMax());
    frame->rect().SetAnchoredPosition(example->rect().anchoredPosition());
    frame->rect().SetSizeDelta(example->rect().sizeDelta());
    frame->rect().SetAsLastSibling();
}

// Moves the topmost pack below the bottom one. With ten rows, emptyIndex_start 0 and packs on rows
// 0 to 4, the pack showing row 0 goes to row 5 and the range becomes 1 to 5. At the last row
// nothing happens.
void BackgroundManager::BackgroundPack_goDown() {
    if (backgroundPack_curentIndex_bottom >= emptyIndex_end || packs.empty()) return;
    auto top = std::find_if(packs.begin(), packs.end(), [this](BackgroundPack* p) {
        return p->packIndex == backgroundPack_curentIndex_top - emptyIndex_start;
    });
    if (top == packs.end()) return;
    BackgroundPack* pack = *top;
    engine::GameObject* row = EmptyRow(backgroundPack_curentIndex_bottom + 1);
    pack->gameObject().SetParent(row);
    // First in the row, so that a marking frame already there stays on top of the slots.
    pack->gameObject().SetSiblingIndex(0);
    pack->rectTransform().SetAnchoredPosition({0.f, 0.f});
    // FillPack also renews packIndex, by which the next move finds its pack. The row is worked out
    // from the old bottom index, so the counters change afterwards.
    FillPack(*pack, backgroundPack_curentIndex_bottom - emptyIndex_start + 1);
    backgroundPack_curentIndex_top++;
    backgroundPack_curentIndex_bottom++;
}

// The reverse of BackgroundPack_goDown: with packs on rows 1 to 5, the one showing row 5 goes to
// row 0 and both indexes drop by one.
void BackgroundManager::BackgroundPack_goUp() {
    if (emptyIndex_start >= backgroundPack_curentIndex_top || packs.empty()) return;
    auto bottom = std::find_if(packs.begin(), packs.end(), [this](BackgroundPack* p) {
        return p->packIndex == backgroundPack_curentIndex_bottom - emptyIndex_start;
    });
    if (bottom == packs.end()) return;
    BackgroundPack* pack = *bottom;
    engine::GameObject* row = EmptyRow(backgroundPack_curentIndex_top - 1);
    pack->gameObject().SetParent(row);
    pack->gameObject().SetSiblingIndex(0);
    pack->rectTransform().SetAnchoredPosition({0.f, 0.f});
    FillPack(*pack, backgroundPack_curentIndex_top - emptyIndex_start - 1);
    backgroundPack_curentIndex_top--;
    backgroundPack_curentIndex_bottom--;
}

}  // namespace tilefall
