/*
 * Holds the registry of component types and moves components through their life. Changes of state
 * pass through Refresh, which compares the flags with the object's activity and runs the hooks
 * that are due. Destroy queues the component with the World, while DestroyNow runs the final hooks
 * and removes it at once. Routines are shared with the World and stopped when the component is
 * destroyed.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/scene/World.h"

namespace Vorlen::inline Engine {

namespace {

std::map<std::string_view, ComponentFactory>& ComponentTypes() {
    static std::map<std::string_view, ComponentFactory> registry;
    return registry;
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    if (!ComponentTypes().emplace(name, factory).second)
        throw std::logic_error(Format("Two components are named {0}", name));
    return true;
}

ComponentFactory FindComponentType(std::string_view name) {
    const auto found = ComponentTypes().find(name);
    return found != ComponentTypes().end() ? found->second : nullptr;
}

void Component::Describe(Fields& fields) {
    fields.Add("enabled", enabled);
}

std::string_view Component::ComponentName() const {
    for (const auto& [name, registered] : ComponentTypes()) {
        // The factory made for a class identifies it, so no name needs to be stored in the
        // component.
        if (registered == factory) return name;
    }
    return {};
}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    Refresh();
}

void Component::Refresh() {
    if (!created && !destroyed && object->ActiveInHierarchy()) {
        created = true;
        Log::Guard([this] { OnCreate(); });
    }
    const bool shouldBeAwake = enabled && !destroyed && object->ActiveInHierarchy();
    if (awake == shouldBeAwake) return;
    // Set before the hook runs, so that a hook which calls SetEnabled compares with the new state
    // and doesn't run the same hook twice.
    awake = shouldBeAwake;
    if (awake) World::Current().Enlist(*this);
    Log::Guard([this] { awake ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
    if (!destroyed) World::Current().doomed.emplace_back(this);
}

void Component::DestroyNow() {
    if (destroyed) return;
    NotifyDestroyed();
    Expire();
    object->Remove(*this);
}

void Component::NotifyDestroyed() {
    // Must come before Refresh: the flag keeps OnCreate from running late and makes an awake
    // component get OnDisable, ahead of OnDestroy. It also stops a second call.
    if (std::exchange(destroyed, true)) return;
    StopAllRoutines();
    Refresh();
    if (created) Log::Guard([this] { OnDestroy(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed || !object->ActiveInHierarchy()) {
        Log::Error("A routine can't start on the inactive object '{0}'", object->Path());
        return {};
    }
    std::erase_if(routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    // A copy of the shared pointer, which keeps the run alive through Step whatever the routine
    // does to the World's list.
    const auto run = World::Current().routines.emplace_back(std::make_shared<RoutineRun>(std::move(routine)));
    routines.emplace_back(run);
    run->Step();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : routines) routine.Stop();
    routines.clear();
}

}  // namespace Vorlen::inline Engine
