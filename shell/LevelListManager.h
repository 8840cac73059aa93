#pragma once
// The level list: one row per chapter of ten normal levels, each with a chapter button; the
// chapter of the current level unfolds with its ten level entries. However many levels there
// are, the list makes at most 20 chapter buttons and two sets of ten entries and recycles them:
// buttons move to the rows that scroll into view, and each opening row gets the set that the
// closing row is not fading out. Levels after the last full chapter are not listed (the start
// button still plays them in order).
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace tilefall {

class EmptyLevel;
class LevelHolder;
class LevelListBtn;
class SingleLevel;
class StartManager;

class LevelListManager : public engine::Component {
  public:
    // Builds one copy under the given parent and returns its root.
    using Template = std::function<engine::GameObject*(engine::GameObject& parent)>;

    engine::Ref<StartManager> startManager_script;
    LevelHolder* levelHolder = nullptr;
    // The scrolling content: first `levelBtn_availableIndexStart` fixed items, then the rows.
    engine::Ref<engine::GameObject> parentLevels_transform;
    engine::Ref<engine::ScrollRect> scroll;
    Template emptyLevel_pref, levelBtn_pref, singleLevel_pref;

    int levelInPack = 10;
    int emptyLevel_num = 0;
    int levelBtn_num = 20;
    int levelBtn_availableIndexStart = 2;
    int levelBtn_availableIndexEnd = 0;
    int levelBtn_curentIndex_top = 0;
    int levelBtn_curentIndex_bottom = -1;
    std::vector<SingleLevel*> singleLevel_list1, singleLevel_list2;
    // Entry i's centre lies singlePos_top + singlePos_diff * i below its row's top.
    float singlePos_top = 310.f;
    float singlePos_diff = 176.f;
    engine::Ref<engine::GameObject> lastEmptyLevel_object;
    engine::Vec2 emptyLevel_sizeDelta{};
    bool isMoving = false;
    double positionTime_start = 0.0;
    float positionTime_duration = 0.4f;
    engine::Vec2 oldParentPosition{}, newParentPosition{};
    // Row spacing when the rows cannot be measured.
    float startDiffPos = 250.f;
    // Room left above an opened row once the list has glided to it.
    float position_space = 1.f;
    int lastLevelNum_lastOpen = 0;

    void OnEnable() override;
    void Update() override;

    void LevelBtn_goDown();
    void LevelBtn_goUp();
    // Opens the chapter row at child position `row`.
    void ListPlace_SetPosition(int row);

    // The chapter row of a level (1 = the first level): clamped to the listed chapters.
    int RowOfLevel(int level) const;
    int LastLevel() const;
    int CurrentLevel() const;
    // The height of a button above (+) or below (-) the view's centre, in view units.
    float OffsetFromView(const engine::Component& c) const;
    engine::GameObject* Row(int row) const;
    LevelListBtn* ButtonAt(int row) const;
    bool built() const { return built_; }

  private:
    void Build();
    void ShowAgain();
    void OpenCurrentChapter();
    void MakeButton(int row);
    void MakeEntries(std::vector<SingleLevel*>& list, int row, bool shown);
    void FillEntries(std::vector<SingleLevel*>& list, int row);
    void MoveEntries(std::vector<SingleLevel*>& list, const std::vector<SingleLevel*>& other, int row);
    void Refresh(int fromRow, int toRow);
    // The row that holds a set of entries, and where a row holds its entries.
    EmptyLevel* RowOf(const std::vector<SingleLevel*>& list) const;
    engine::GameObject* EntriesParent(int row) const;
    EmptyLevel* RowComponent(int row) const;
    float RowStep() const;
    float GlideTarget(int row) const;
    void StartGlide(int row);

    bool built_ = false;
    std::vector<LevelListBtn*> buttons_;
};

}  // namespace tilefall
