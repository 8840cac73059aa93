/*
 * Pins down when component callbacks run: on creation, on enabling and disabling, in the frame
 * loop and on destruction. Recorder components append "label.Callback" to a shared list, and tests
 * compare that list with the exact expected sequence, clearing it between phases. Awake and
 * OnEnable arrive inside the call that causes them, Start and the updates arrive inside Step, and
 * destruction waits for the end of a frame. A fixed step is 0.02 s, so the step lengths chosen
 * here decide whether FixedUpdate runs.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "tests/engine/Recorder.h"

namespace {

using enginetest::Calls;
using enginetest::Recorder;

class Lifecycle : public ::testing::Test {
  protected:
    Calls calls;  // outlives the engine, whose teardown still records
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().GetActiveScene();

    // The flag is set after AddComponent returns, so Awake and OnEnable have already been recorded
    // on an active object. Without it the frame updates stay out of the list, which keeps the
    // expected sequences short.
    Recorder* Add(engine::GameObject* o, const std::string& label, bool frames = false) {
        auto* r = o->AddComponent<Recorder>(calls, label);
        r->recordFrames = frames;
        return r;
    }
};

TEST_F(Lifecycle, OrderFromCreationToDestruction) {
    auto* o = scene.CreateObject("o");
    auto* r = Add(o, "a", true);
    // Both ran inside AddComponent, before any frame.
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));
    calls.clear();
    engine.Step(0.02);  // exactly one fixed step
    // Start comes ahead of the first fixed step, and fixed steps come ahead of Update in the same
    // frame.
    EXPECT_EQ(calls, (Calls{"a.Start", "a.FixedUpdate", "a.Update"}));
    calls.clear();
    engine.Step(0.01);  // no fixed step yet
    // 0.01 left over from the previous frame plus 0.01 reaches 0.02, so the fixed step falls in
    // this second frame.
    engine.Step(0.01);  // the accumulated one
    EXPECT_EQ(calls, (Calls{"a.Update", "a.FixedUpdate", "a.Update"}));
    calls.clear();
    r->SetEnabled(false);
    // A whole frame passes while disabled and adds nothing to the list.
    engine.Step(0.02);
    r->SetEnabled(true);
    EXPECT_EQ(calls, (Calls{"a.OnDisable", "a.OnEnable"}));  // Start is not repeated
    calls.clear();
    engine::GameObject::Destroy(o);
    EXPECT_TRUE(calls.empty());  // deferred
    // A frame of zero length runs no fixed step but still calls Update, then carries out the
    // pending destruction. The object gets that last Update because it stays alive until the end
    // of the frame.
    engine.Step(0.0);
    EXPECT_EQ(calls, (Calls{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
    auto* o = scene.CreateObject("o");
    o->SetActive(false);
    // On an inactive object even Awake is held back, so the list stays empty until
    // SetActive(true).
    auto* r = Add(o, "a");
    r->SetEnabled(false);
    engine.Step(0.02);
    EXPECT_TRUE(calls.empty());
    o->SetActive(true);
    EXPECT_EQ(calls, (Calls{"a.Awake"}));  // awake but disabled: no OnEnable, no Start
    engine.Step(0.02);
    // OnEnable runs here, inside the call; Start waits for the next Step, though the object woke a
    // frame earlier.
    r->SetEnabled(true);
    engine.Step(0.02);
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.Start"}));
}

TEST_F(Lifecycle, SetActiveEnablesParentsFirstAndDisablesChildrenFirst) {
    auto* root = scene.CreateObject("root");
    auto* child = scene.CreateObject("child", root);
    auto* grandchild = scene.CreateObject("grandchild", child);
    auto* hidden = scene.CreateObject("hidden", root);
    // Its own flag is off, so "hidden" must be missing from both sequences below when the root is
    // switched.
    hidden->SetActive(false);
    Add(root, "root");
    Add(child, "child");
    Add(grandchild, "grandchild");
    Add(hidden, "hidden");
    calls.clear();

    root->SetActive(false);
    EXPECT_EQ(calls, (Calls{"grandchild.OnDisable", "child.OnDisable", "root.OnDisable"}));
    EXPECT_FALSE(grandchild->activeInHierarchy());
    // activeSelf is the object's own flag and is untouched by the parent; activeInHierarchy also
    // takes the ancestors into account. The own flag is what lets the subtree come back correctly.
    EXPECT_TRUE(grandchild->activeSelf());
    calls.clear();
    root->SetActive(true);
    EXPECT_EQ(calls, (Calls{"root.OnEnable", "child.OnEnable", "grandchild.OnEnable"}));
    calls.clear();
    // Deactivating an object whose parent is already inactive changes nothing effective.
    root->SetActive(false);
    calls.clear();
    // Clears the child's own flag while it is already off through the root. No callback is due
    // now, but when the root returns, the child and the grandchild below it stay disabled.
    child->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(calls, (Calls{"root.OnEnable"}));
}

TEST_F(Lifecycle, ReparentingUnderInactiveObjectDisables) {
    auto* inactive = scene.CreateObject("inactive");
    inactive->SetActive(false);
    auto* o = scene.CreateObject("o");
    Add(o, "o");
    calls.clear();
    o->SetParent(inactive);
    EXPECT_EQ(calls, (Calls{"o.OnDisable"}));
    // A null parent makes it a root object again; its own flag was on throughout, so it is enabled
    // at once.
    o->SetParent(nullptr);
    EXPECT_EQ(calls, (Calls{"o.OnDisable", "o.OnEnable"}));
    // Now "inactive" is a child of "o", so the next call would put "o" under its own descendant.
    inactive->SetParent(o);
    o->SetParent(inactive);  // would make a cycle: refused
    EXPECT_EQ(o->parent(), nullptr);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* o = scene.CreateObject("o");
    auto* a = Add(o, "a", true);
    // Gets Start out of the way. The three frames of 0.001 together stay below 0.02, so no
    // FixedUpdate enters the lists.
    engine.Step(0.001);
    calls.clear();
    a->onUpdate = [&] {
        // The size check makes this happen once; otherwise each later Update would add another
        // component.
        if (o->GetComponent<Recorder>() == a && o->components().size() == 1) Add(o, "b", true);
    };
    engine.Step(0.001);
    // The new component wakes inside AddComponent but gets no Update in the frame that added it.
    EXPECT_EQ(calls, (Calls{"a.Update", "b.Awake", "b.OnEnable"}));
    calls.clear();
    engine.Step(0.001);
    // Pending Starts run before the Update pass, so b.Start comes ahead of a.Update although a is
    // the older component.
    EXPECT_EQ(calls, (Calls{"b.Start", "a.Update", "b.Update"}));
}

// A component that destroys its own object in Update, and counts calls after that.
class SelfDestroyer : public engine::Component {
  public:
    // Update writes through this pointer without a check, so it must be set before the first frame
    // runs.
    bool* usableAfterDestroy = nullptr;
    // Reads its own object after destroying it, which works because destruction only marks the
    // object until the frame ends.
    void Update() override {
        engine::GameObject::Destroy(&gameObject());
        engine::GameObject::Destroy(&gameObject());  // twice is harmless
        *usableAfterDestroy = engine::Ref<SelfDestroyer>(this) && gameObject().IsDestroyed();
    }
};

TEST_F(Lifecycle, DestructionIsDeferredAndRefsExpire) {
    auto* o = scene.CreateObject("o");
    auto* child = scene.CreateObject("child", o);
    auto* self = o->AddComponent<SelfDestroyer>();
    bool usable = false;
    // Set before Step, as SelfDestroyer::Update needs it.
    self->usableAfterDestroy = &usable;
    Add(child, "child");
    // After the Step the raw pointers o, child and self dangle, so the checks go through refs,
    // which turn null when their target is gone.
    engine::Ref<engine::GameObject> objectRef(o);
    engine::Ref<SelfDestroyer> componentRef(self);
    engine::Ref<Recorder> childRef(child->GetComponent<Recorder>());
    engine::Ref<engine::GameObject> copy = objectRef;
    ASSERT_TRUE(objectRef);
    engine.Step(0.02);
    EXPECT_TRUE(usable);  // alive until the end of its frame
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(childRef);
    // A copied ref follows the target by itself and does not depend on the ref it was copied from.
    EXPECT_EQ(copy.get(), nullptr);
    // The child is destroyed along with its parent and still gets OnDisable before OnDestroy.
    EXPECT_EQ(calls,
              (Calls{"child.Awake", "child.OnEnable", "child.Start", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_TRUE(scene.rootObjects().empty());
}

TEST_F(Lifecycle, ObjectsDestroyedInOnDestroyGoInTheSameFrame) {
    struct Chain : engine::Component {
        engine::GameObject* next = nullptr;
        // Asks for another destruction while destruction is under way, so the end-of-frame pass
        // has to go on until nothing new is queued.
        void OnDestroy() override { engine::GameObject::Destroy(next); }
    };
    auto* first = scene.CreateObject("first");
    auto* second = scene.CreateObject("second");
    first->AddComponent<Chain>()->next = second;
    engine::Ref<engine::GameObject> secondRef(second);
    engine::GameObject::Destroy(first);
    // This child is due for destruction twice, through its parent and by its own call, and must be
    // released once.
    engine::GameObject::Destroy(scene.CreateObject("child", first));  // under a destroyed parent
    engine.Step(0.02);
    // One Step was enough for both links of the chain.
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(scene.rootObjects().empty());
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdates) {
    auto* o = scene.CreateObject("o");
    auto* r = Add(o, "a", true);
    r->SetEnabled(false);
    engine.StepFrames(3, 0.02);
    // Start is missing too: the component was disabled before its first frame.
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
}

TEST_F(Lifecycle, TimeFollowsTheSimulatedClock) {
    engine.StepFrames(3, 0.25);
    EXPECT_EQ(engine::Time::frameCount(), 3);
    EXPECT_DOUBLE_EQ(engine::Time::time(), 0.75);
    // The full 0.25 is reported, although it spans many fixed steps of 0.02.
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartup(), 0.75);
    engine::Time::SetTimeScale(0.f);
    engine.Step(0.5);
    // At scale 0 the game clock stands still at 3 * 0.25, while the unscaled delta still shows the
    // real 0.5.
    EXPECT_DOUBLE_EQ(engine::Time::time(), 0.75);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.5f);
    // Time is reached through static calls rather than through the fixture's engine, so the scale
    // is put back by hand.
    engine::Time::SetTimeScale(1.f);
}

}  // namespace

// Fixed steps run in tree order through every change of the trees: objects made, moved, reordered,
// deactivated and destroyed between steps.
TEST(FixedSteps, FollowTheTreeThroughEveryChange) {
    // Declared before the engine so that it is destroyed after it; recorders may still write
    // during teardown.
    Calls calls;
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().GetActiveScene();
    // Keeps the FixedUpdate entries, reduced to the label before the dot, and empties the shared
    // list, so each check sees the steps since the previous one.
    auto fixedOnly = [&] {
        Calls fixed;
        for (const std::string& c : calls)
            if (c.ends_with(".FixedUpdate")) fixed.push_back(c.substr(0, c.find('.')));
        calls.clear();
        return fixed;
    };
    auto* a = scene.CreateObject("a");
    auto* b = scene.CreateObject("b");
    auto* quiet = scene.CreateObject("quiet", a);  // a child with nothing on a fixed step
    a->AddComponent<Recorder>(calls, "a");
    b->AddComponent<Recorder>(calls, "b");
    engine.Step(0.02);
    EXPECT_EQ(fixedOnly(), (Calls{"a", "b"}));

    auto* c = scene.CreateObject("c", quiet);
    c->AddComponent<Recorder>(calls, "c");
    engine.Step(0.02);  // c starts this frame, before the fixed step
    // Depth first: c hangs two levels below a, through an object without a recorder, and still
    // comes before a's sibling b.
    EXPECT_EQ(fixedOnly(), (Calls{"a", "c", "b"}));

    // Index 0 puts b ahead of a among the roots; a's subtree follows as a whole.
    b->SetSiblingIndex(0);
    engine.Step(0.02);
    EXPECT_EQ(fixedOnly(), (Calls{"b", "a", "c"}));

    // c leaves quiet before quiet is switched off, so it stays active and now runs right after b.
    c->SetParent(b);
    quiet->SetActive(false);
    engine.Step(0.02);
    EXPECT_EQ(fixedOnly(), (Calls{"b", "c", "a"}));

    // Takes c out as well, since c is now b's child.
    b->SetActive(false);
    engine.Step(0.02);
    EXPECT_EQ(fixedOnly(), (Calls{"a"}));
    b->SetActive(true);
    engine::GameObject::Destroy(c);
    engine.Step(0.02);
    EXPECT_EQ(fixedOnly(), (Calls{"b", "c", "a"})) << "destroyed at the end of the frame";
    engine.Step(0.02);
    EXPECT_EQ(fixedOnly(), (Calls{"b", "a"}));
    // 0.04 holds two fixed steps. The whole tree runs once per step, rather than each object
    // running twice in a row.
    engine.Step(0.04);
    EXPECT_EQ(fixedOnly(), (Calls{"b", "a", "b", "a"})) << "two steps in one frame";
}
