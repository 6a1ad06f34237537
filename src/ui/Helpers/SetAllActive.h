/*
 * Switches a whole list of scene objects on or off in one call, in the order of the list.
 */
#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Vorlen::UI {

/// Empty entries are skipped.
inline void SetAllActive(const std::vector<Handle<SceneObject>>& objects, bool active) {
    for (const Handle<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace Vorlen::UI
