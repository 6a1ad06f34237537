#pragma once

#include <algorithm>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

/// Lets content name a component. Write it once, in the component's source file.
#define VORLEN_COMPONENT(Type) VORLEN_COMPONENT_NAMED(Type, #Type)
#define VORLEN_COMPONENT_NAMED(Type, name) \
    static const bool registeredComponent##Type = ::Vorlen::RegisterComponent(name, &::Vorlen::MakeComponent<Type>)

namespace Vorlen::inline Engine {

bool RegisterComponent(std::string_view name, ComponentFactory factory);
/// Null for an unknown name.
ComponentFactory FindComponentType(std::string_view name);

/// One behaviour of a scene object. Its settings are the fields that `Describe` lists; all else is run-time state,
/// which a clone starts without.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    /// An override calls its base class first.
    virtual void Describe(Fields& fields);
    /// Itself, for a component that works out its object's local position.
    virtual IPositionDriver* AsPositionDriver() { return nullptr; }

    SceneObject& GetObject() const { return *object; }
    /// The name that it is registered under, or an empty text.
    std::string_view ComponentName() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsActiveAndEnabled() const { return awake; }

    /// These destroy the component alone; `GetObject().Destroy()` takes its object too.
    void Destroy();
    void DestroyNow();

    /// Runs the first step at once. The routine ends when the object is deactivated or the component destroyed; on an
    /// inactive object it does not start, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return object->GetComponents<T>();
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return object->GetComponentsInChildren<T>(inactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return object->GetComponentInParent<T>();
    }

private:
    friend class SceneObject;
    friend class World;

    // The hooks. An exception that leaves one is logged and the frame goes on.

    /// Once, inside the call that first makes the object active, whether or not the component is enabled. The whole
    /// tree exists by then; parents come before children, and each component is enabled before the next is created.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first pass that the component takes part in.
    virtual void OnStart() {}
    // A component that does not override a pass drops out of it.
    virtual void OnFixedUpdate() { idlePasses |= FixedPass; }
    virtual void OnUpdate() { idlePasses |= OrdinaryPass; }
    virtual void OnLateUpdate() { idlePasses |= LatePass; }
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles into the dying tree still work.
    virtual void OnDestroy() {}
    /// On every change, and with the present state just before `OnStart`.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnLowMemory() {}
    virtual void OnQuit() {}

    enum PassBit : uint8_t {
        StartPass = 1,
        FixedPass = 2,
        OrdinaryPass = 4,
        LatePass = 8,
        EveryPass = StartPass | FixedPass | OrdinaryPass | LatePass
    };

    /// Runs the hooks that bring the component in line with its flags and its object's.
    void Refresh();
    void NotifyDestroyed();

    SceneObject* object = nullptr;
    ComponentFactory factory = nullptr;
    bool enabled = true;
    bool created = false;
    bool awake = false;
    bool destroyed = false;
    uint8_t listedPasses = 0;
    uint8_t idlePasses = 0;
    std::vector<RoutineHandle> routines;
};

/// Clones a component's object and answers with the copy of the component. Takes the arguments of `SceneObject::Clone`.
template <class T>
T* Instantiate(const T& original, const auto&... place) {
    // The copy is of the original's class, so a class of components converts both ways without a search of its bases.
    constexpr bool ofComponents = std::is_base_of_v<Component, T>;
    const Component& component = [&]() -> const Component& {
        if constexpr (ofComponents) {
            return original;
        } else {
            return dynamic_cast<const Component&>(original);
        }
    }();
    const auto& siblings = component.GetObject().Components();
    const auto index = std::ranges::find(siblings, &component) - siblings.begin();
    Component* copy = component.GetObject().Clone(place...)->Components().at(index);
    if constexpr (ofComponents) {
        return static_cast<T*>(copy);
    } else {
        return dynamic_cast<T*>(copy);
    }
}

}  // namespace Vorlen::inline Engine
