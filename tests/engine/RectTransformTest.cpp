/*
 * Checks where rectangles end up on a 1080 x 1920 canvas whose y axis points up, and how children
 * follow their parent. Each test builds a small tree in the active scene of its own engine and
 * reads positions back at once, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

using engine::Vec2;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class Placement : public ::testing::Test {
  protected:
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().GetActiveScene();
};

TEST_F(Placement, RootCentredOnTheCanvas) {
    auto& r = scene.CreateObject("root")->rect();
    r.SetSizeDelta({200, 100});
    ExpectNear(r.position(), {540, 960});
    // Corner 0 has the lowest x and y and corner 2 is the opposite one: (540 - 100, 960 - 50) and
    // (540 + 100, 960 + 50).
    auto corners = r.GetWorldCorners();
    ExpectNear(corners[0], {440, 910});
    ExpectNear(corners[2], {640, 1010});
}

TEST_F(Placement, StretchedChildWithPivotAndOffset) {
    auto* panel = scene.CreateObject("panel");
    panel->rect().SetSizeDelta({400, 200});
    panel->rect().SetAnchoredPosition({100, 0});  // pivot at (640, 960)
    auto& child = scene.CreateObject("child", panel)->rect();
    child.SetAnchors({0, 0}, {1, 0});  // bottom edge, full width
    child.SetPivot({0.5f, 0});
    // The size delta is added to the span between the anchors: 400 - 20 = 380 wide. The anchors
    // share one y, so the height is the delta itself, 50.
    child.SetSizeDelta({-20, 50});
    EXPECT_FLOAT_EQ(child.rect().width, 380);
    EXPECT_FLOAT_EQ(child.rect().height, 50);
    // Measured from the parent's pivot at its centre, so the bottom edge of a panel 200 high lies
    // at -100.
    ExpectNear(child.localPosition(), {0, -100});
    ExpectNear(child.position(), {640, 860});
    child.SetSize({100, 10});
    EXPECT_FLOAT_EQ(child.rect().width, 100);
}

TEST_F(Placement, ScaleRotationAndWorldConversions) {
    auto* parent = scene.CreateObject("parent");
    parent->rect().SetLocalScale({2, 2});
    parent->rect().SetRotation(90);
    auto* child = scene.CreateObject("child", parent);
    child->rect().SetAnchoredPosition({10, 0});
    ExpectNear(child->rect().position(), {540, 980});  // (10,0) scaled by 2, turned 90 degrees
    ExpectNear(parent->rect().InverseTransformPoint(child->rect().position()), {10, 0});
    // Passing true keeps the world position while the parent's scale and rotation drop away.
    child->SetParent(nullptr, true);
    ExpectNear(child->rect().position(), {540, 980});
}

TEST_F(Placement, SiblingOrder) {
    auto* parent = scene.CreateObject("parent");
    auto* a = scene.CreateObject("a", parent);
    auto* b = scene.CreateObject("b", parent);
    auto* c = scene.CreateObject("c", parent);
    c->SetSiblingIndex(0);
    EXPECT_EQ(parent->children(), (std::vector<engine::GameObject*>{c, a, b}));
    c->rect().SetAsLastSibling();
    EXPECT_EQ(parent->children(), (std::vector<engine::GameObject*>{a, b, c}));
    EXPECT_EQ(b->GetSiblingIndex(), 1);
}

}  // namespace
