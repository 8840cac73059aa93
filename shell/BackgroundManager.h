#pragma once
// The current background and its colour theme: creates it at start, switches to another one
// (fading the old one out), recolours the interface, and lays out the background menu as rows of
// three slots, of which at most five exist at once and are recycled while the list scrolls.
#include <array>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace tilefall {

class BackgroundFadeController;
class BackgroundList;
class BackgroundPack;
class ButtonManager;
class GameEvent;
class LevelNumbers;
class UIColor;
struct BackgroundClass;

class BackgroundManager : public engine::Component {
  public:
    static constexpr const char* kIndexKey = "backgroundIndex";

    // ---- set when the scene is built ----
    BackgroundList* backgroundList_object = nullptr;
    engine::Ref<engine::GameObject> background_parent;
    engine::Ref<BackgroundFadeController> backgroundFadeController_script;
    UIColor* uiColor = nullptr;
    GameEvent* colorEvent = nullptr;
    engine::Ref<ButtonManager> buttonManager_script;
    engine::Ref<engine::GameObject> list_parent;
    // The last normal level reached opens the backgrounds locked below it (launch values when
    // unset); the menu's slots read the same numbers.
    const LevelNumbers* levelNumbers = nullptr;
    // An empty row of the menu, and a row of three slots, built under the given parent.
    std::function<engine::GameObject*(engine::GameObject& parent)> empty_pref;
    std::function<BackgroundPack*(engine::GameObject& parent)> backgroundPack_pref;
    engine::Ref<engine::GameObject> selectedImage_rect;
    std::array<engine::Ref<engine::GameObject>, 3> exampleRect;

    // ---- state ----
    engine::Ref<engine::GameObject> currentBackground;
    int backgroundPack_count = 5;
    int backgroundPack_childCount = 3;
    int backgroundCount = 0;
    int emptyIndex_start = 0;
    int emptyIndex_end = 0;
    int empty_count = 0;
    int backgroundPack_curentIndex_top = 0;
    int backgroundPack_curentIndex_bottom = 0;
    std::vector<BackgroundPack*> packs;

    void FirstTimeCheck();
    int currentBackground_index() const;
    void currentBackground_index(int index);
    // The entry shown now (null when the stored index lies outside the list).
    const BackgroundClass* Current() const;

    void SelectedBackground_inBackgroundMenu(int index);
    void SelectedBackground_changes(int index);
    void ChangeBackground(int index);
    void CreateBackground();

    void BackgroundPack_goDown();
    void BackgroundPack_goUp();
    // A slot of slot row `packIndex` was pressed.
    void SlotPressed(int packIndex, int slot);
    // Shows list row `row` in `pack`.
    void FillPack(BackgroundPack& pack, int row);
    bool IsOpen(int index) const;

    void Start() override;
    void OnEnable() override;

  private:
    void BuildMenu();
    void PlaceMarkingFrame();
    engine::GameObject* EmptyRow(int childIndex) const;
    bool menuBuilt_ = false;
};

}  // namespace tilefall
