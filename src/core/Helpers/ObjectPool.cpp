/*
 * Keeps a pool object per template under one container in the scene. A spawn goes through PoolOf,
 * which finds or makes the pool, and then takes a parked clone or instantiates one. Each new clone
 * gets a PoolMember that points back to its pool, which is how the free Despawn finds where to
 * park it. The registry can outlive the container, so PoolOf checks its handles before use.
 */
#include "core/Helpers/ObjectPool.h"

#include "engine/scene/World.h"

namespace Vorlen::inline Core::ObjectPool {

namespace {

/// The waiting clones of one template. It sits on the object that they are parked under.
class Pool final : public Component {
public:
    Component* Spawn(Vector3 position, Quaternion rotation, SceneObject* customParent);
    void Despawn(Component& clone);

    Handle<const Component> original;

private:
    Component* Create();

    std::vector<Handle<Component>> inactiveObjects;
    int nextNameId = 1;
};

class PoolMember final : public Component {
public:
    Handle<Pool> myPool;
};

struct Registry {
    // The key is only compared, never dereferenced, as the template may be gone.
    std::map<const Component*, Handle<Pool>> pools;
    Handle<SceneObject> poolsContainer;
};

Component* Pool::Spawn(Vector3 position, Quaternion rotation, SceneObject* customParent) {
    Component* clone = nullptr;
    if (!inactiveObjects.empty()) {
        // A parked clone may have been destroyed meanwhile; its handle then gives null, and a new
        // clone is made below.
        clone = inactiveObjects.back().Get();
        inactiveObjects.pop_back();
    }
    if (!clone) clone = Create();

    SceneObject& placed = clone->GetObject();
    placed.SetPosition(position);
    placed.SetWorldRotation(rotation);
    placed.SetParent(customParent ? customParent : &GetObject());
    // Comes last, so that a reused clone wakes only with its new pose and parent.
    placed.SetActive(true);
    return clone;
}

Component* Pool::Create() {
    Component* const clone = Instantiate(*original);
    clone->GetObject().SetName(Format("{0} ({1})", original->GetObject().Name(), nextNameId++));
    clone->GetObject().AddComponent<PoolMember>()->myPool = this;
    return clone;
}

void Pool::Despawn(Component& clone) {
    clone.GetObject().SetActive(false);
    clone.GetObject().SetParent(&GetObject());
    inactiveObjects.emplace_back(&clone);
}

Pool& PoolOf(const Component& original) {
    auto& [pools, poolsContainer] = World::Current().System<Registry>();
    // Without the container the pools under it are gone too, so their entries are dropped before a
    // new one is made.
    if (!poolsContainer) {
        pools.clear();
        poolsContainer = SceneObject::Create("PoolsContainer");
    }
    // A new template may have the address of one that is gone.
    Handle<Pool>& pool = pools[&original];
    if (!pool || !pool->original) {
        pool = SceneObject::Create(original.GetObject().Name() + " pool", poolsContainer.Get())->AddComponent<Pool>();
        pool->original = &original;
    }
    return *pool;
}

}  // namespace

void Init(const Component& original) {
    PoolOf(original);
}

void Preload(const Component& original, int amount) {
    Pool& pool = PoolOf(original);
    // All clones are taken before the first is parked; parking each at once would hand the same
    // one out again. With one waiting and an amount of 3, it takes that one, creates two and parks
    // three.
    std::vector<Component*> clones;
    for (int count = 0; count < amount; ++count) clones.push_back(pool.Spawn({}, {}, nullptr));
    for (Component* clone : clones) pool.Despawn(*clone);
}

Component* SpawnComponent(const Component& original, Vector3 position, Quaternion rotation, SceneObject* customParent) {
    return PoolOf(original).Spawn(position, rotation, customParent);
}

void Despawn(Component& clone) {
    const auto* const member = clone.GetComponent<PoolMember>();
    if (!member) {
        Log::Info("Object '{0}' wasn't spawned from a pool. Destroying it instead.", clone.GetObject().Name());
        clone.Destroy();
    } else if (member->myPool) {
        member->myPool->Despawn(clone);
    } else {
        clone.GetObject().Destroy();  // It has outlived its pool's scene.
    }
}

}  // namespace Vorlen::inline Core::ObjectPool
