/*
 * Drives the input system with a simulated finger and checks which object receives which pointer
 * event. Touch sets the pointer state and runs one frame; the hit test and the event calls happen
 * inside that frame, and Touchable components note them in a shared list in order of arrival.
 * Later cases use the same path for buttons, canvas groups and scroll views, reading click counts
 * or the content's position instead of the list. Coordinates are canvas units with y upwards, and
 * (540, 960) is where an unplaced object has its centre.
 */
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
    // Keeps a reference, so the list must outlive the component; the fixture declares it before
    // the engine for that reason.
    explicit Touchable(Calls& calls) : calls_(calls) {}
    void OnPointerDown(const engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(const engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("Exit"); }

  private:
    // Uses the object's name, so tiles in one test need distinct names to be told apart.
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
        // The Image is what the hit test finds and the Touchable is what receives the event, so a
        // tile needs both. With the centre pivot, position is the middle and the tile reaches 50
        // units each way.
        auto* o = scene.CreateObject(name, parent);
        o->rect().SetSizeDelta({100, 100});
        o->rect().SetPosition(centre);
        o->AddComponent<engine::Image>();
        o->AddComponent<Touchable>(calls);
        return o;
    }
    // `pressed` is the state of the finger, not an event: Down and Up come from a change between
    // calls, and repeating the same state is a held or a lifted finger. One call is one frame of
    // 1/60 s.
    void Touch(Vec2 p, bool pressed) {
        engine.input().SetPointer(p, pressed);
        engine.Step(1.0 / 60);
    }
};

TEST_F(Pointer, TopMostTargetGetsTheEvents) {
    Tile("below", {500, 500});
    Tile("above", {520, 500});  // later sibling: drawn on top
    // x = 530 lies in both tiles, 450 to 550 and 470 to 570, so the drawing order has to decide.
    Touch({530, 500}, true);
    Touch({530, 500}, false);
    EXPECT_EQ(calls, (Calls{"above.Enter", "above.Down", "above.Up", "above.Click"}));
    calls.clear();
    // Lifting the finger did not send Exit, so "above" still counts as entered and gets its Exit
    // now, before the new target's Enter.
    Touch({455, 500}, true);  // only "below" is there
    EXPECT_EQ(calls, (Calls{"above.Exit", "below.Enter", "below.Down"}));
}

TEST_F(Pointer, SortingOverrideAndRaycastFlagsDecideTheTarget) {
    auto* below = Tile("below", {500, 500});
    Tile("above", {500, 500});
    auto* canvas = below->AddComponent<engine::Canvas>();
    // The order number counts once the override is on; with it "below" beats its later sibling,
    // which would otherwise be on top.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(1);
    Touch({500, 500}, true);
    Touch({500, 500}, false);
    EXPECT_EQ(calls.front(), "below.Enter");
    calls.clear();
    // The image is still drawn first but no longer takes hits, so the pointer falls through to the
    // tile beneath it.
    below->GetComponent<engine::Image>()->raycastTarget = false;
    Touch({501, 500}, true);
    EXPECT_EQ(calls, (Calls{"below.Exit", "above.Enter", "above.Down"}));
}

TEST_F(Pointer, DraggingAcrossTilesEntersEachAndReleaseGoesToThePressed) {
    Tile("a", {100, 100});
    Tile("b", {200, 100});
    Touch({100, 100}, true);
    // Crossing to b with the finger down gives Exit and Enter but no second Down, because the
    // press belongs to a.
    Touch({200, 100}, true);
    Touch({200, 100}, false);
    EXPECT_EQ(calls,
              (Calls{"a.Enter", "a.Down", "a.Exit", "b.Enter", "a.Up"}));  // no click: released elsewhere
}

TEST_F(Pointer, TapBetweenTwoFramesIsStillDelivered) {
    Tile("a", {100, 100});
    engine.input().SetPointer({100, 100}, true);
    // Both changes arrive before a frame has run. Keeping just the latest state would lose the
    // tap, so each change has to be remembered until the Step.
    engine.input().SetPointer({100, 100}, false);
    engine.Step(1.0 / 60);
    EXPECT_EQ(calls, (Calls{"a.Enter", "a.Down", "a.Up", "a.Click"}));
    // Both are true in the same frame, the one that handled the press and the release.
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
        // The button was not moved, so it lies around the canvas centre, where this tap lands.
        Touch({540, 960}, true);
        Touch({540, 960}, false);
    };
    tap();
    EXPECT_EQ(clicks, 1);
    // The group switches off the buttons below it; the button's own flag stays on, and the tap
    // must still not count.
    group->interactable = false;
    tap();
    button->SetInteractable(true);
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    // The reverse case: the group allows clicks and the button itself refuses.
    button->SetInteractable(false);
    tap();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    // Button and group are both interactable here, so the missing click is due to the hit test
    // alone.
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
    scroll->inertia = false;  // the drag alone: the content stops where the finger left it
    auto* content = scene.CreateObject("content", view);
    // Anchored along the view's top edge with the pivot at its own top: the width follows the
    // view, and anchoredPosition.y is the distance scrolled, 0 at the top.
    content->rect().SetAnchors({0, 1}, {1, 1});
    content->rect().SetPivot({0.5f, 1});
    content->rect().SetSizeDelta({0, 1000});
    scroll->content = content;
    // The position is in canvas space, not relative to the content: the item lies inside the view,
    // which spans y 760 to 1160.
    auto* item = Tile("item", {540, 1100}, content);
    Touch({540, 1100}, true);
    Touch({540, 1150}, true);  // drag up 50
    Touch({540, 1150}, false);
    // Up still reaches the pressed item, but no Click follows because the drag took over. There is
    // no Exit either, as the item moved along under the finger.
    EXPECT_EQ(calls, (Calls{"item.Enter", "item.Down", "item.Up"}));
    EXPECT_NEAR(content->rect().anchoredPosition().y, 50, 1e-3);
    EXPECT_NEAR(item->rect().position().y, 1150, 1e-3);
    // 0 is the bottom and 1 the top. The scroll range is content minus view, 1000 - 400 = 600.
    scroll->SetVerticalNormalizedPosition(0);  // to the bottom: 600 units of scroll
    EXPECT_NEAR(content->rect().anchoredPosition().y, 600, 1e-3);
    Touch({540, 1000}, true);
    Touch({540, 400}, true);  // dragging far down stops at the top
    Touch({540, 400}, false);
    EXPECT_NEAR(content->rect().anchoredPosition().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
}

}  // namespace

namespace {

// A 400-unit view over 4000 units of content, scrolled by a finger.
class Fling : public Pointer {
  protected:
    // The base class Pointer is built first, so its scene can be used in this initialiser.
    engine::GameObject* view = scene.CreateObject("view");
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* content = nullptr;

    // The scroll range is 4000 - 400 = 3600, the upper limit for Y() in these tests. Inertia is
    // not switched off, unlike in the plain drag test.
    Fling() {
        view->rect().SetSizeDelta({400, 400});
        view->AddComponent<engine::Image>();
        scroll = view->AddComponent<engine::ScrollRect>();
        content = scene.CreateObject("content", view);
        content->rect().SetAnchors({0, 1}, {1, 1});
        content->rect().SetPivot({0.5f, 1});
        content->rect().SetSizeDelta({0, 4000});
        scroll->content = content;
    }
    // Grows as the content moves up, so an upward swipe raises it from 0.
    float Y() const { return content->rect().anchoredPosition().y; }
    // Presses at the view's centre, moves up `perFrame` units each frame for `frames` frames and
    // lifts the finger at the last position.
    void Swipe(float perFrame, int frames) {
        // The finger covers perFrame * frames units, and it lifts without a further move, so the
        // last moving frame still counts towards the release speed.
        Vec2 p{540, 960};
        Touch(p, true);
        for (int i = 0; i < frames; ++i) {
            p.y += perFrame;
            Touch(p, true);
        }
        Touch(p, false);
    }
};

TEST_F(Fling, ASwipeCarriesOnAndSlowsDownToRest) {
    // 30 units a frame at 60 frames a second is a finger speed of 1800 units a second.
    Swipe(30, 6);
    const float released = Y();
    EXPECT_GT(scroll->velocity().y, 0.f);
    // Frames with the finger lifted just let time pass: 30 of them are half a second.
    for (int i = 0; i < 30; ++i) Touch({540, 960}, false);
    const float halfSecond = Y();
    EXPECT_GT(halfSecond, released + 100);  // it went on at the finger's speed
    for (int i = 0; i < 600; ++i) Touch({540, 960}, false);
    // An exact comparison: the speed has to be cut to zero at some point, since one that merely
    // shrinks by a factor would leave a small remainder.
    EXPECT_EQ(scroll->velocity(), Vec2{});
    const float rest = Y();
    Touch({540, 960}, false);
    EXPECT_EQ(Y(), rest);  // and stays once it has stopped
    EXPECT_GT(rest, halfSecond);
    EXPECT_LE(rest, 3600.f);
}

TEST_F(Fling, TheEndOfTheContentStopsIt) {
    // 0.05 of the 3600 range leaves 180 units, less than the 300 the finger travels in the swipe
    // below.
    scroll->SetVerticalNormalizedPosition(0.05f);  // near the bottom: 180 units left
    Swipe(60, 5);
    for (int i = 0; i < 60; ++i) Touch({540, 960}, false);
    // The content ends at the limit itself, and its speed is cleared there instead of pushing on
    // against the edge.
    EXPECT_NEAR(Y(), 3600.f, 1e-3);
    EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(Fling, ATouchCatchesTheContentAndARestedFingerDoesNotFling) {
    Swipe(40, 6);
    Touch({540, 960}, false);
    Touch({540, 860}, true);  // the finger lands on the moving content
    // Read after the frame in which the finger landed; from here on a still finger must hold the
    // content exactly.
    const float caught = Y();
    for (int i = 0; i < 10; ++i) Touch({540, 860}, true);
    EXPECT_EQ(Y(), caught);
    Touch({540, 860}, false);

    // A drag that rests before the finger lifts leaves the content where it is.
    Vec2 p{540, 860};
    Touch(p, true);
    for (int i = 0; i < 3; ++i) {
        p.y += 40;
        Touch(p, true);
    }
    // Eight still frames, about 0.13 s, let the measured finger speed fade before the release.
    for (int i = 0; i < 8; ++i) Touch(p, true);
    const float held = Y();
    Touch(p, false);
    for (int i = 0; i < 30; ++i) Touch(p, false);
    // The tolerance leaves room for a small remaining drift. At the drag's 40 units a frame, a
    // real fling would leave it within the first frame.
    EXPECT_NEAR(Y(), held, 5.f);
}

}  // namespace
