#include "engine/scene/World.h"

#include <malloc.h>

#include "engine/scene/Template.h"

namespace Vorlen::inline Engine {

namespace {

/// After a long stall the physics skips ahead rather than catching up.
constexpr int MaxFixedStepsPerFrame = 10;

/// Room for the objects destroyed before a frame's end, which comes seldom in a run without a screen.
constexpr size_t UsualDoomed = 1024;

World* current = nullptr;

SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        if (!object->ActiveSelf()) continue;
        if (SceneObject* found = object->Name() == name ? object : FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

void RaiseGuarded(const Event<>& event) {
    Log::Guard([&] { event.Raise(); });
}

}  // namespace

World::World() {
    if (current) throw std::logic_error("There is a world already");
    current = this;
    doomed.reserve(UsualDoomed);
    Time::Reset();
}

World::~World() {
    while (!topObjects.empty()) topObjects.back()->DestroyNow();
    FreeMemory();
    systems.clear();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("There is no world");
    return *current;
}

void World::RunFrame() {
    Time::BeginFrame();
    idle = sceneLoads.empty();
    for (const auto& load : std::exchange(sceneLoads, {})) OpenScene(*load);
    RaiseGuarded(OnFrameStart);
    RunFixedSteps();
    RunPass(ordinaryPass, &Component::OnUpdate);
    RunRoutines(false);
    RaiseGuarded(OnUpdated);
    RunPass(latePass, &Component::OnLateUpdate);
    DestroyDoomed();
    RaiseGuarded(OnDraw);
    RunRoutines(true);
    DestroyDoomed();
    if (exitStatus && !std::exchange(quitTold, true)) TellAll([](Component& component) { component.OnQuit(); });
    FreeMemory();
}

void World::Enlist(Component& component) {
    // Most components come back to passes that they are still listed in, or that they are known to sit out.
    if ((component.listedPasses | component.idlePasses) == Component::EveryPass) return;
    for (Pass* pass : {&startPass, &fixedPass, &ordinaryPass, &latePass}) {
        if ((component.listedPasses | component.idlePasses) & pass->bit) continue;
        component.listedPasses |= pass->bit;
        pass->members.push_back(&component);
    }
}

void World::Bury(Object* destroyed) {
    graveyard.emplace_back(destroyed);
}

void World::StartNewComponents() {
    // By index, since a start can enable more components.
    for (size_t index = 0; index < startPass.members.size(); ++index) {
        Component& component = *startPass.members[index];
        component.listedPasses &= ~Component::StartPass;
        if (!component.awake) continue;
        component.idlePasses |= Component::StartPass;
        Log::Guard([&] { component.OnFocus(focused); });
        Log::Guard([&] { component.OnStart(); });
    }
    startPass.members.clear();
}

void World::RunPass(Pass& pass, void (Component::*hook)()) {
    StartNewComponents();
    for (size_t index = 0, count = pass.members.size(); index < count; ++index) {
        Component& component = *pass.members[index];
        const bool started = component.idlePasses & Component::StartPass;
        if (component.awake && started) Log::Guard([&] { (component.*hook)(); });
    }
}

void World::RunFixedSteps() {
    fixedTimeOwed = std::min(fixedTimeOwed + Time::Delta(), MaxFixedStepsPerFrame * Time::FixedDelta);
    // The margin keeps rounding from dropping a step when a frame lasts exactly one.
    for (; fixedTimeOwed >= Time::FixedDelta - 1e-9; fixedTimeOwed -= Time::FixedDelta) {
        RunPass(fixedPass, &Component::OnFixedUpdate);
        RaiseGuarded(OnFixedStep);
    }
}

void World::RunRoutines(bool atEndOfFrame) {
    for (size_t index = 0, count = routines.size(); index < count; ++index) {
        if (!routines[index]->IsDue(atEndOfFrame)) continue;
        if (!routines[index]->wait.frameOnly) idle = false;
        routines[index]->Step();
    }
}

void World::DestroyDoomed() {
    for (size_t index = 0; index < doomed.size(); ++index) {
        Object* target = doomed[index].Get();
        Log::Guard([target] {
            if (auto* component = dynamic_cast<Component*>(target)) component->DestroyNow();
            if (auto* object = dynamic_cast<SceneObject*>(target)) object->DestroyNow();
        });
    }
    doomed.clear();
}

void World::FreeMemory() {
    for (Pass* pass : {&startPass, &fixedPass, &ordinaryPass, &latePass}) {
        std::erase_if(pass->members, [pass](Component* component) {
            const bool leaves = !component->awake || (component->idlePasses & pass->bit);
            if (leaves) component->listedPasses &= ~pass->bit;
            return leaves;
        });
    }
    std::erase_if(routines, [](const auto& run) { return !run->running; });
    graveyard.clear();
    // A left scene frees megabytes in small blocks at once. The heap would keep their pages, scattered between blocks
    // that stay, for the rest of the run; the next scene takes new pages as it needs them.
    if (std::exchange(sceneOpened, false)) malloc_trim(0);
}

SceneObject* World::Find(std::string_view name) const {
    return FindActive(topObjects, name);
}

void World::AddScene(std::string name, std::shared_ptr<const Template> scene) {
    addedScenes[std::move(name)] = std::move(scene);
}

std::shared_ptr<const SceneLoad> World::LoadScene(std::string name) {
    return sceneLoads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name)}));
}

void World::OpenScene(SceneLoad& load) {
    const auto added = addedScenes.find(load.name);
    const auto scene = added != addedScenes.end() ? added->second : Resources::Load<Template>("Scenes/" + load.name);
    load.done = true;
    load.failed = !scene;
    if (!scene) return Log::Error("There is no scene '{0}'", load.name);

    for (SceneObject* top : std::vector(topObjects)) {
        if (!top->keptAcrossScenes) top->DestroyNow();
    }
    sceneName = load.name;
    sceneOpened = true;

    // Cloned as one tree, so that top objects can refer to each other, and woken only when all of them stand.
    SceneObject* holder = scene->Root().CloneAsleep(nullptr);
    const std::vector<SceneObject*> tops = std::exchange(holder->children, {});
    holder->DestroyNow();
    std::vector<Component*> affected;
    for (SceneObject* top : tops) {
        top->parent = nullptr;
        topObjects.push_back(top);
        top->MarkActive(affected);
    }
    for (Component* component : affected) component->Refresh();
}

void World::TellAll(const std::function<void(Component&)>& tell) {
    for (Component* component : FindComponents<Component>()) {
        if (component->awake) Log::Guard([&] { tell(*component); });
    }
}

void World::SetFocus(bool focus) {
    if (std::exchange(focused, focus) != focus) TellAll([focus](Component& component) { component.OnFocus(focus); });
}

void World::NotifyLowMemory() {
    TellAll([](Component& component) { component.OnLowMemory(); });
}

void World::Quit(int status) {
    if (!exitStatus) exitStatus = status;
}

}  // namespace Vorlen::inline Engine
