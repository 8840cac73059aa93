/*
 * Follows pooled objects through their life: a template's factory builds them inactive under a
 * pool object, Get takes one from the queue and activates it, and deactivation puts it back. The
 * return has two stages, since the object is queued at once but moves under the pool only on the
 * next engine step. A pool belongs to its scene, so loading a scene ends it and the next GetPool
 * builds another.
 */
#include "core/Pool.h"

#include <gtest/gtest.h>

#include "core/PooledComponent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace tilefall {
namespace {

struct Tile : PooledComponent {};

class PoolTest : public ::testing::Test {
  protected:
    // Counts factory calls, which shows when a pool grew rather than reused an object.
    int built = 0;
    PoolTemplate tileTemplate{"Tile", 3, [this](engine::GameObject& parent) {
                                  built++;
                                  engine::GameObject* o = parent.scene().CreateObject("tile", &parent);
                                  o->AddComponent<Tile>();
                                  return o;
                              }};
    // Declared last and therefore destroyed first, so the template and the counter its factory
    // writes to outlive the scenes.
    engine::Engine engine;
};

TEST_F(PoolTest, PoolStartsWithOneGrowthOfInactiveCopiesUnderItsObject) {
    Pool& pool = Pool::GetPool(tileTemplate);
    EXPECT_EQ(pool.gameObject().name, "Pool-Tile");
    EXPECT_EQ(&Pool::GetPool(tileTemplate), &pool);
    ASSERT_EQ(pool.gameObject().childCount(), 3u);
    EXPECT_EQ(pool.gameObject().GetChild(2)->name, "Tile 2");
    for (engine::GameObject* child : pool.gameObject().children()) EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(pool.objects.size(), 3u);
}

TEST_F(PoolTest, EmptyQueueGrowsByExactlyInitialPoolSize) {
    std::vector<Tile*> taken;
    // The first three takes empty the queue; the fourth finds nothing and grows it by 3 more, so 6
    // are built and 6 - 4 = 2 stay queued.
    for (int i = 0; i < 4; i++) taken.push_back(PooledComponent::Get<Tile>(tileTemplate, true));
    EXPECT_EQ(built, 6);
    Pool& pool = Pool::GetPool(tileTemplate);
    EXPECT_EQ(pool.objects.size(), 2u);
    for (Tile* t : taken) {
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->gameObject().activeInHierarchy());
    }
    EXPECT_NE(taken[0], taken[1]);
}

TEST_F(PoolTest, DeactivatedObjectReturnsAtOnceAndMovesUnderThePoolNextFrame) {
    engine::GameObject* board = engine.scenes().GetActiveScene().CreateObject("Board");
    Tile* tile = PooledComponent::Get<Tile>(tileTemplate, board, engine::Vec2{10.f, 20.f}, 90.f, true);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->gameObject().parent(), board);
    EXPECT_EQ(tile->gameObject().rect().localPosition(), (engine::Vec2{10.f, 20.f}));
    EXPECT_EQ(tile->gameObject().rect().rotation(), 90.f);
    Pool& pool = Pool::GetPool(tileTemplate);
    // Read after the take, so that the return below must add exactly one.
    const std::size_t queued = pool.objects.size();

    tile->gameObject().SetActive(false);
    EXPECT_EQ(pool.objects.size(), queued + 1);
    EXPECT_EQ(pool.objects.back().get(), tile);
    // Still under the board here: only the queue has changed, and the step below does the move.
    EXPECT_EQ(tile->gameObject().parent(), board);
    engine.Step(1.0 / 60);
    EXPECT_EQ(tile->gameObject().parent(), &pool.gameObject());
    EXPECT_TRUE(pool.disabledObjects.empty());

    // Deactivating the parent hands the child back too.
    Tile* again = PooledComponent::Get<Tile>(tileTemplate, board, true);
    EXPECT_EQ(again->gameObject().rect().localPosition(), engine::Vec2{});
    board->SetActive(false);
    // The child's own flag must be cleared, not just hidden by its parent; otherwise activating
    // the board again would show an object that is already back in the queue.
    EXPECT_FALSE(again->gameObject().activeSelf());
    EXPECT_EQ(pool.objects.back().get(), again);
}

TEST_F(PoolTest, ReloadedSceneGivesAFreshPool) {
    engine.scenes().Register("Main", [](engine::Scene&) {});
    // A weak reference, used to see the old pool die without keeping it alive.
    engine::Ref<Pool> first(&Pool::GetPool(tileTemplate));
    engine.scenes().LoadScene("Main");
    EXPECT_FALSE(first);  // went with its scene
    Pool& second = Pool::GetPool(tileTemplate);
    // Three copies for each of the two pools: nothing is carried over from the old scene.
    EXPECT_EQ(built, 6);
    EXPECT_EQ(second.objects.size(), 3u);
    EXPECT_NE(PooledComponent::Get<Tile>(tileTemplate, true), nullptr);
}

}  // namespace
}  // namespace tilefall
