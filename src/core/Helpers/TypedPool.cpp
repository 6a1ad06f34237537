/*
 * Files each template under its component's class; Prepare must come first, as GetOne and Return
 * both look that entry up.
 */
#include "core/Helpers/TypedPool.h"

namespace Vorlen::inline Core {

void TypedPool::Prepare(const Component& original, int objectsCountToPrepare, SceneObject& defaultContainer) {
    // This is the object's actual class, not Component. Get finds the entry only when asked for
    // exactly that class, not for a base of it.
    const std::type_index type = typeid(original);
    pools.try_emplace(type, PrivatePool{&original, &defaultContainer});
    for (int count = 0; count < objectsCountToPrepare; ++count) Return(type, *GetOne(type));
}

Component* TypedPool::GetOne(std::type_index type) {
    const auto found = pools.find(type);
    return found == pools.end() ? nullptr : Instantiate(*found->second.original);
}

void TypedPool::Return(std::type_index type, Component& member) {
    const auto found = pools.find(type);
    if (found == pools.end()) {
        // The member is left as it was, still active and under its old parent.
        return Log::Error("Pool.Return() cannot find pool with type '{0}'", member.ComponentName());
    }
    member.GetObject().SetActive(false);
    member.GetObject().SetParent(found->second.defaultContainer.Get(), Keep::LocalPose);
    found->second.pool.emplace_back(&member);
}

}  // namespace Vorlen::inline Core
