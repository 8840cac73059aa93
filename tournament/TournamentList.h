#pragma once
// The ranking list of the tournament page. Its rows are laid out once and then reused: every
// time the list shows, the rivals fill the rows in ranking order, the player's row first stands
// at the rank it had when the list was last shown and slides to its new rank over the data
// source's movementDuration while the rows in between make room one after another; the list
// follows the moving row. While the player scrolls, the player's row stays in sight at the
// bottom edge when its real place is below the visible part.
#include <vector>

#include "engine/Component.h"
#include "engine/RoutineHandle.h"
#include "engine/Vec2.h"

namespace engine {
class CanvasGroup;
class ContentSizeFitter;
class LayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace tilefall {

class TournamentListItem;
class TournamentManager;

class TournamentList : public engine::Component {
  public:
    engine::CanvasGroup* touch = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    std::vector<TournamentListItem*> items;
    TournamentManager* itemStyleManager = nullptr;
    TournamentListItem* myItem = nullptr;
    engine::Vec2 tPos{};
    engine::Vec2 startPosition{};
    engine::Vec2 targetPosition{};
    engine::Vec2 shiftStartPos{};
    engine::Vec2 shiftEndPos{};
    bool layoutBuild = false;
    // The content's layout, switched on only for the one-time layout pass.
    engine::LayoutGroup* contentLayout = nullptr;
    engine::ContentSizeFitter* contentFitter = nullptr;

    void RuntimeUpdateLayout();
    void ScrollListener(engine::Vec2 value);
    // The move animation is running.
    bool moving() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh();
    engine::Routine Move(int startIndex, int targetIndex);
    void SetTouch(bool on);
    engine::RectTransform& Content() const;
    float ViewportHeight() const;
    float MaxScroll() const;
    void ScrollTo(float y);

    int scrollListener_ = -1;
    engine::RoutineHandle move_{};
    bool touchOn_ = true;
};

}  // namespace tilefall
