/*
 * Hands back the object's T, and adds one when it has none.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Vorlen::inline Engine {

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : *object.AddComponent<T>();
}

}  // namespace Vorlen::inline Engine
