#pragma once

#include <deque>
#include <typeindex>

#include "engine/scene/Component.h"

namespace Vorlen::inline Core {

/// Copies of templates, kept by the class of the template's component.
class TypedPool {
public:
    /// Parks new copies. The first template and container given for a class stay.
    void Prepare(const Component& original, int objectsCountToPrepare, SceneObject& defaultContainer);

    /// A new copy; null for a class that was not prepared.
    template <class T>
    T* Get() {
        return static_cast<T*>(GetOne(typeid(T)));
    }

    template <class T>
    void Return(T& member) {
        Return(typeid(T), member);
    }

    /// Forgets the parked copies, without destroying them.
    void Clear() { pools.clear(); }

private:
    struct PrivatePool {
        Handle<const Component> original;
        Handle<SceneObject> defaultContainer;
        std::deque<Handle<Component>> pool;
    };

    Component* GetOne(std::type_index type);
    void Return(std::type_index type, Component& member);

    std::map<std::type_index, PrivatePool> pools;
};

}  // namespace Vorlen::inline Core
