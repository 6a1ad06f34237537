#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// The first of `instances` whose object is switched off, or else a new copy of `original`, which joins them.
template <class T>
T& TakeInactive(std::vector<Handle<T>>& instances, const T& original, SceneObject& parent) {
    for (const Handle<T>& each : instances) {
        if (!each->GetObject().ActiveSelf()) return *each;
    }
    return *instances.emplace_back(Instantiate(original, &parent));
}

}  // namespace Vorlen::UI
