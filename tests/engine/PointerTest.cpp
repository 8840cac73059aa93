#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PointerHandlers.h"
#include "engine/RectMask.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"

namespace {

using Calls = std::vector<std::string>;
using engine::Vec2;

// Records every pointer event it receives as "<object>.<Event>".
class Touchable : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
  public:
    explicit Touchable(Calls& calls) : calls_(calls) {}
    void OnPointerDown(const engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(const engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("Exit"); }

  private:
    void Note(const char* e) { calls_.push_back(gameObject().name + "." + e); }
    Calls& calls_;
};

class Pointer : public ::testing::Test {
  protected:
    Calls calls;
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().GetActiveScene();

    // A 100 x 100 image centred at `centre`, with a Touchable.
    engine::GameObject* Tile(const std::string& name, Vec2 centre, engine::GameObject* parent = nullptr) {
        auto* o = scene.CreateObject(name, parent);
        o->rect().SetSizeDelta({100, 100});
        o->rect().SetPosition(centre);
        o->AddComponent<engine::Image>();
        o->AddComponent<Touchable>(calls);
        return o;
    }
    void Touch(Vec2 p, bool pressed) {
        engine.input().SetPointer(p, pressed);
        engine.Step(1.0 / 60);
    }
};

TEST_F(Pointer, TopMostTargetGetsTheEvents) {
    Tile("below", {500, 500});
    Tile("above", {520, 500});  // later sibling: drawn on top
    Touch({530, 500}, true);
    Touch({530, 500}, false);
    EXPECT_EQ(calls, (Calls{"above.Enter", "above.Down", "above.Up", "above.Click"}));
    calls.clear();
    Touch({455, 500}, true);  // only "below" is there
    EXPECT_EQ(calls, (Calls{"above.Exit", "below.Enter", "below.Down"}));
}

TEST_F(Pointer, SortingOverrideAndRaycastFlagsDecideTheTarget) {
    auto* below = Tile("below", {500, 500});
    Tile("above", {500, 500});
    auto* canvas = below->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(1);
    Touch({500, 500}, true);
    Touch({500, 500}, false);
    EXPECT_EQ(calls.front(), "below.Enter");
    calls.clear();
    below->GetComponent<engine::Image>()->raycastTarget = false;
    Touch({501, 500}, true);
    EXPECT_EQ(calls, (Calls{"below.Exit", "above.Enter", "above.Down"}));
}

TEST_F(Pointer, DraggingAcrossTilesEntersEachAndReleaseGoesToThePressed) {
    Tile("a", {100, 100});
    Tile("b", {200, 100});
    Touch({100, 100}, true);
    Touch({200, 100}, true);
    Touch({200, 100}, false);
    EXPECT_EQ(calls,
              (Calls{"a.Enter", "a.Down", "a.Exit", "b.Enter", "a.Up"}));  // no click: released elsewhere
}

TEST_F(Pointer, TapBetweenTwoFramesIsStillDelivered) {
    Tile("a", {100, 100});
    engine.input().SetPointer({100, 100}, true);
    engine.input().SetPointer({100, 100}, false);
    engine.Step(1.0 / 60);
    EXPECT_EQ(calls, (Calls{"a.Enter", "a.Down", "a.Up", "a.Click"}));
    EXPECT_TRUE(engine.input().GetMouseButtonDown(0));
    EXPECT_TRUE(engine.input().GetMouseButtonUp(0));
}

TEST_F(Pointer, ButtonClicksOnlyWhenInteractable) {
    auto* panel = scene.CreateObject("panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* o = scene.CreateObject("button", panel);
    o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto tap = [&] {
        Touch({540, 960}, true);
        Touch({540, 960}, false);
    };
    tap();
    EXPECT_EQ(clicks, 1);
    group->interactable = false;
    tap();
    button->SetInteractable(true);
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    button->SetInteractable(false);
    tap();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    group->blocksRaycasts = false;  // the pointer passes through
    tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ScrollDragMovesContentAndCancelsTheClick) {
    auto* view = scene.CreateObject("view");
    view->rect().SetSizeDelta({400, 400});
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    auto* content = scene.CreateObject("content", view);
    content->rect().SetAnchors({0, 1}, {1, 1});
    content->rect().SetPivot({0.5f, 1});
    content->rect().SetSizeDelta({0, 1000});
    scroll->content = content;
    auto* item = Tile("item", {540, 1100}, content);
    Touch({540, 1100}, true);
    Touch({540, 1150}, true);  // drag up 50
    Touch({540, 1150}, false);
    EXPECT_EQ(calls, (Calls{"item.Enter", "item.Down", "item.Up"}));
    EXPECT_NEAR(content->rect().anchoredPosition().y, 50, 1e-3);
    EXPECT_NEAR(item->rect().position().y, 1150, 1e-3);
    scroll->SetVerticalNormalizedPosition(0);  // to the bottom: 600 units of scroll
    EXPECT_NEAR(content->rect().anchoredPosition().y, 600, 1e-3);
    Touch({540, 1000}, true);
    Touch({540, 400}, true);  // dragging far down stops at the top
    Touch({540, 400}, false);
    EXPECT_NEAR(content->rect().anchoredPosition().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
}

}  // namespace
