#pragma once

#include "engine/scene/Component.h"

/// Reuses the clones of templates, for effects that come and go many times in a battle. The waiting clones belong to
/// the open scene, and go with it.
namespace Vorlen::inline Core::ObjectPool {

/// Makes the template's pool, empty, unless it has one.
void Init(const Component& original);

/// Has at least `amount` clones waiting.
void Preload(const Component& original, int amount);

Component* SpawnComponent(const Component& original, Vector3 position, Quaternion rotation, SceneObject* customParent);

/// An active clone at a world pose: the one despawned last, or a new one. Without a parent it stays under its pool.
template <class T>
T* Spawn(const T& original, Vector3 position, Quaternion rotation, SceneObject* customParent = nullptr) {
    return static_cast<T*>(SpawnComponent(original, position, rotation, customParent));
}

/// Parks the clone until the next spawn; never twice in a row. A component that came from no pool is destroyed.
void Despawn(Component& clone);

}  // namespace Vorlen::inline Core::ObjectPool
