/*
 * Checks how clones of a template are handed out, taken back and counted by the shared object pool
 * and by a typed pool, and how the factory clones services. Object paths and names show where a
 * clone hangs and whether it is new or reused, since the number in the name grows with each clone
 * made.
 */
#include "core/Factory/Factory.h"
#include "core/Helpers/ObjectPool.h"
#include "core/Helpers/TypedPool.h"
#include "core/support/ServicesTest.h"

namespace Vorlen::Testing {
namespace {

struct Bullet final : Component {};
VORLEN_COMPONENT(Bullet);

struct PoolTest : ServicesTest {
    Bullet* Spawn(SceneObject* parent = nullptr) { return ObjectPool::Spawn(original, {1, 2, 3}, {}, parent); }

    const Bullet& original =
        *ReadTemplate(R"({"name": "Bullet", "components": {"Bullet": {}}})").GetComponent<Bullet>();
};

TEST_F(PoolTest, TheCloneDespawnedLastIsSpawnedFirst) {
    // The parent stands away from the origin, so finding the second clone at {1, 2, 3} shows that
    // a spawn position is not shifted by the parent.
    rootObject->SetPosition({5, 5, 5});
    Bullet* const first = Spawn();
    Bullet* const second = Spawn(rootObject);
    EXPECT_EQ(first->GetObject().Path(), "PoolsContainer/Bullet pool/Bullet (1)");
    EXPECT_EQ(second->GetObject().Path(), "Main/Bullet (2)");
    EXPECT_EQ(second->GetObject().Position(), Vector3(1, 2, 3));

    ObjectPool::Despawn(*first);
    ObjectPool::Despawn(*second);
    EXPECT_FALSE(second->IsActiveAndEnabled());
    EXPECT_EQ(Spawn(), second);
    EXPECT_TRUE(second->IsActiveAndEnabled());

    // The clone waiting in the pool is destroyed from outside. The next spawn has to pass over it
    // and make a new one, numbered 3 because numbers are not given out again.
    first->GetObject().DestroyNow();
    EXPECT_EQ(Spawn()->GetObject().Name(), "Bullet (3)");
}

TEST_F(PoolTest, PreloadingCountsTheClonesThatWait) {
    ObjectPool::Preload(original, 3);
    // Preloading tops the waiting clones up to the number asked for: three already wait, so asking
    // for two adds none.
    ObjectPool::Preload(original, 2);
    EXPECT_EQ(world.FindComponents<Bullet>(Inactive::Include).size(), 3u);
    EXPECT_TRUE(world.FindComponents<Bullet>().empty());
}

TEST_F(PoolTest, PoolsStartAnewAfterTheirSceneIsGone) {
    // Hanging under the root keeps this clone alive when the container goes. With its pool gone,
    // despawning destroys it by the next frame, and numbering starts from 1 again.
    const Handle<Bullet> survivor = Spawn(rootObject);
    world.Find("PoolsContainer")->DestroyNow();
    ObjectPool::Despawn(*survivor);
    RunFrame();
    EXPECT_FALSE(survivor);
    EXPECT_EQ(Spawn()->GetObject().Path(), "PoolsContainer/Bullet pool/Bullet (1)");
}

TEST_F(PoolTest, DespawningAStrangerDestroysOnlyTheComponent) {
    ObjectPool::Despawn(*rootObject->AddComponent<Bullet>());
    RunFrame();
    EXPECT_EQ(log.Take("Object 'Main' wasn't spawned from a pool"), 1);
    EXPECT_EQ(rootObject->GetComponent<Bullet>(), nullptr);
}

TEST_F(PoolTest, ATypedPoolKnowsOnlyWhatWasPrepared) {
    TypedPool pool;
    pool.Prepare(original, 2, *rootObject);
    Bullet* const bullet = pool.Get<Bullet>();
    pool.Return(*bullet);
    EXPECT_EQ(rootObject->Children().size(), 3u);

    // Clearing forgets the type, so Get finds nothing, and the two calls leave a single message
    // between them.
    pool.Clear();
    EXPECT_EQ(pool.Get<Bullet>(), nullptr);
    pool.Return(*bullet);
    EXPECT_EQ(log.Take("cannot find pool with type 'Bullet'"), 1);
}

TEST_F(PoolTest, TheFactoryClonesANewServiceEachTime) {
    // The "analytics" field names the child that serves as the template for that service.
    auto* const factory = ReadTemplate(R"({"name": "Factory", "components": {"Factory": {"analytics": "Service"}},
        "children": [{"name": "Service", "components": {"Bullet": {}}}]})")
                              .Clone()
                              ->GetComponent<Factory>();
    Bullet* const first = factory->Get<Bullet>(Factory::Service::analytics);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetObject().Parent(), &factory->GetObject());
    EXPECT_NE(factory->Get<Bullet>(Factory::Service::analytics), first);
    EXPECT_EQ(factory->Get<Timers>(Factory::Service::analytics), nullptr);
    // The template and its three clones: the one that held no such service stays.
    EXPECT_EQ(factory->GetObject().Children().size(), 4u);
    // The template sets no "metaUI", so there is nothing to clone.
    EXPECT_EQ(factory->Get<Bullet>(Factory::Service::metaUI), nullptr);
}

}  // namespace
}  // namespace Vorlen::Testing
