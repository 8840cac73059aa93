/*
 * Lays the rows out once, then fills and animates them by hand at the places that pass recorded.
 * RuntimeUpdateLayout must run first, because Refresh does nothing until layoutBuild is set; after
 * that OnEnable is enough to refill the list. Refresh fills the rows, centres the player's row and
 * starts Move, which slides it to its new rank. Touch is off from Refresh to the end of Move, and
 * ScrollListener relies on that flag to stay out of the animation.
 */
#include "tournament/TournamentList.h"

#include <algorithm>
#include <cmath>

#include "engine/CanvasGroup.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/LayoutSystem.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Time.h"
#include "tournament/TournamentDataSourceBase.h"
#include "tournament/TournamentListItem.h"
#include "tournament/TournamentManager.h"

namespace tilefall {

namespace {
engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
}  // namespace

engine::RectTransform& TournamentList::Content() const {
    return scrollRect->content->rect();
}

// Falls back to the scroll rect's own object when no separate viewport is set.
float TournamentList::ViewportHeight() const {
    engine::GameObject* viewport =
        scrollRect->viewport ? scrollRect->viewport.get() : &scrollRect->gameObject();
    return viewport->rect().size().y;
}

// Content shorter than the viewport gives 0, so such a list can't scroll and the clamps below keep
// valid bounds.
float TournamentList::MaxScroll() const {
    return std::max(0.f, Content().size().y - ViewportHeight());
}

void TournamentList::ScrollTo(float y) {
    const engine::Vec2 at = Content().anchoredPosition();
    Content().SetAnchoredPosition({at.x, std::clamp(y, 0.f, MaxScroll())});
}

// touchOn_ is kept even when touch and scrollRect are null, since ScrollListener checks it.
void TournamentList::SetTouch(bool on) {
    touchOn_ = on;
    if (touch) {
        touch->interactable = on;
        touch->blocksRaycasts = on;
    }
    if (scrollRect) scrollRect->SetEnabled(on);
}

bool TournamentList::moving() const {
    return IsRoutineRunning(move_);
}

void TournamentList::RuntimeUpdateLayout() {
    if (!scrollRect || !scrollRect->content) return;
    if (!layoutBuild) {
        // One layout pass places the rows; afterwards they move freely.
        if (contentLayout) contentLayout->SetEnabled(true);
        if (contentFitter) contentFitter->SetEnabled(true);
        engine::LayoutSystem::ForceRebuild();
        // Both stay off from here on; an active layout could overwrite the positions set by Move
        // and ScrollListener.
        if (contentLayout) contentLayout->SetEnabled(false);
        if (contentFitter) contentFitter->SetEnabled(false);
        // Later steps read these stored places and not where a row happens to stand, as a move
        // leaves rows shifted.
        for (TournamentListItem* item : items) {
            item->position = item->rectTransform().anchoredPosition();
            item->positionTaken = true;
        }
        layoutBuild = true;
    }
    Refresh();
    // A negative id means not yet subscribed, so repeated calls add just one listener.
    if (scrollListener_ < 0)
        scrollListener_ =
            scrollRect->onValueChanged.AddListener([this](engine::Vec2 v) { ScrollListener(v); });
}

void TournamentList::OnEnable() {
    Refresh();
}

void TournamentList::OnDisable() {
    move_ = {};
}

void TournamentList::Refresh() {
    if (!layoutBuild || !itemStyleManager || !itemStyleManager->tournamentDataSource) return;
    TournamentDataSourceBase& ds = *itemStyleManager->tournamentDataSource;
    SetTouch(false);
    ds.updatePlayers();
    const std::vector<FakePlayer>& rivals = ds.tournamentPlayers();
    // One row more than there are rivals, for the player: 29 rivals and 50 rows show 30, and the
    // rest are hidden.
    const int shown = static_cast<int>(std::min(items.size(), rivals.size() + 1));
    const int rank = ds.myCurrentRank;
    // Clamped to the shown rows so that the player's row gets a place even if the stored rank lies
    // outside them. The inner max keeps the clamp's bounds in order when there are no rows.
    const int last = std::clamp(ds.myLastRank(), 1, std::max(1, shown));
    int r = 0;
    std::size_t rival = 0;
    bool ownPlaced = false;
    myItem = nullptr;
    for (std::size_t k = 0; k < items.size(); ++k) {
        TournamentListItem* item = items[k];
        item->rectTransform().SetSiblingIndex(static_cast<int>(k));
        if (static_cast<int>(k) >= shown) {
            item->gameObject().SetActive(false);
            continue;
        }
        item->gameObject().SetActive(true);
        // Leaves the player's current rank out of the rivals' numbering, wherever the player's row
        // stands now. With rank 2, last rank 4 and four rivals, the rows read 1, 3, 4, 2, 5; after
        // the move they read 1 to 5.
        if (r + 1 == rank) ++r;
        if (!ownPlaced && last == static_cast<int>(k) + 1) {
            item->SetData(rank, TournamentDataSourceBase::myName(), ds.getCoins(rank), ds.myPoints(),
                          ds.getSprite(rank, true), ds.myAvatar(), true);
            myItem = item;
            ownPlaced = true;
        } else if (rival < rivals.size()) {
            ++r;
            const FakePlayer& p = rivals[rival++];
            item->SetData(r, p.name, ds.getCoins(r), p.points, ds.getSprite(r, false), p.avatar, false);
        }
    }
    // Happens only without rows; touch must come back here, as no Move will switch it on.
    if (!myItem) {
        SetTouch(true);
        return;
    }
    // Puts the row at mid-viewport where the ends of the list allow it: in a viewport 600 high, a
    // row at y -900 needs a scroll of 600 and then stands at -300.
    ScrollTo(-0.5f * ViewportHeight() - myItem->position.y);
    // Two moves at once would write the same position fields and rows.
    StopRoutine(move_);
    move_ = StartRoutine(Move(last - 1, std::clamp(rank, 1, shown) - 1));
    // The start index is already taken from the old rank; the next Refresh starts its move from
    // this one.
    ds.myLastRank(rank);
    ds.ResultShown(true);  // ignored while the tournament runs
}

engine::Routine TournamentList::Move(int startIndex, int targetIndex) {
    TournamentDataSourceBase& ds = *itemStyleManager->tournamentDataSource;
    const int s = startIndex, g = targetIndex;
    TournamentListItem* mover = items[static_cast<std::size_t>(s)];
    mover->rectTransform().SetAsLastSibling();
    startPosition = items[static_cast<std::size_t>(s)]->position;
    targetPosition = items[static_cast<std::size_t>(g)]->position;
    tPos = targetPosition;
    float elapsed = 0;
    const int n = std::abs(g - s);
    // Share of the progress given to each row that makes room. From index 3 to 1 it is 0.5: row 2
    // shifts in the first half, row 1 in the second.
    const float slot = n > 0 ? 1.f / static_cast<float>(n) : 1.f;
    const int step = g > s ? 1 : -1;
    int j = std::clamp(s + step, 0, static_cast<int>(items.size()) - 1);
    shiftStartPos = items[static_cast<std::size_t>(j)]->position;
    shiftEndPos = startPosition;
    const engine::Vec2 contentStart = Content().anchoredPosition();
    float slotStart = 0;
    const float maxScroll = MaxScroll();
    const float duration = ds.movementDuration;
    // Testing the duration first also means that a duration of 0 never reaches the division.
    while (elapsed < duration && s != g) {
        elapsed += engine::Time::deltaTime();
        const float p =
            ds.movementCurve ? ds.movementCurve(std::min(1.f, elapsed / duration)) : elapsed / duration;
        const engine::Vec2 at = Lerp(startPosition, targetPosition, p);
        mover->rectTransform().SetAnchoredPosition(at);
        // Moves the content against the row, so the row keeps its place in the viewport until the
        // list reaches an end: when the row rises by 100, the content's y falls by 100.
        Content().SetAnchoredPosition(
            {contentStart.x, std::clamp(contentStart.y - (at.y - startPosition.y), 0.f, maxScroll)});
        const float f = (p - slotStart) / slot;
        engine::RectTransform& shifting = items[static_cast<std::size_t>(j)]->rectTransform();
        // The row waits for the first half of its slot and moves in the second; at f = 0.75 it is
        // halfway.
        if (f < 1) {
            shifting.SetAnchoredPosition(
                Lerp(shiftStartPos, shiftEndPos, std::clamp((f - 0.5f) / 0.5f, 0.f, 1.f)));
        } else {
            slotStart += slot;
            shifting.SetAnchoredPosition(shiftEndPos);
            j = std::clamp(j + step, 0, static_cast<int>(items.size()) - 1);
            // The place just vacated becomes the next row's destination, so it must be copied
            // before shiftStartPos is overwritten.
            shiftEndPos = shiftStartPos;
            shiftStartPos = items[static_cast<std::size_t>(j)]->position;
        }
        co_await engine::NextFrame();
    }
    // Lands exactly on the target, whatever value the progress ended on.
    mover->rectTransform().SetAnchoredPosition(targetPosition);
    mover->rectTransform().SetSiblingIndex(g);
    SetTouch(true);
}

void TournamentList::ScrollListener(engine::Vec2) {
    // During a move the content scrolls too, and Move alone places the row then.
    if (!myItem || !touchOn_) return;
    const float contentY = Content().anchoredPosition().y;
    const float a = targetPosition.y + contentY;  // the real place, in the viewport (top at 0)
    tPos.y = myItem->rectTransform().size().y / 2 - ViewportHeight();
    // With a row 100 high and a viewport of 600 the limit is -550. A target at -900 with the
    // content at 200 would appear at -700, so the row is set to -750, which appears at -550.
    if (a < tPos.y) {
        myItem->rectTransform().SetAnchoredPosition({targetPosition.x, tPos.y - contentY});
        myItem->rectTransform().SetAsLastSibling();
    } else {
        myItem->rectTransform().SetAnchoredPosition(targetPosition);
    }
}

}  // namespace tilefall
