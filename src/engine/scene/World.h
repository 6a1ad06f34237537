#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineRun.h"

namespace Vorlen::inline Engine {

/// A scene change that was asked for. It happens at the start of the next frame.
struct SceneLoad {
    std::string name;
    bool done = false;
    bool failed = false;
};

/// The open scene and the frame loop. There is one at a time, made by the program or by a test.
class World final : public Object {
public:
    World();
    World(const World&) = delete;
    /// Destroys every object.
    ~World() override;

    static World& Current();

    /// In this order: a scene load, `OnFrameStart`, the fixed steps (each the components' pass, then `OnFixedStep`),
    /// the ordinary pass, routines, `OnUpdated`, the late pass, destruction, `OnDraw`, and routines that waited for the
    /// frame's end.
    void RunFrame();

    Event<> OnFrameStart;
    Event<> OnFixedStep;
    Event<> OnUpdated;
    Event<> OnDraw;

    /// This world's one instance of an engine system, made on first use. It outlives every object.
    template <class T>
    T& System() {
        std::shared_ptr<void>& system = systems[typeid(T)];
        if (!system) system = std::make_shared<T>();
        return *static_cast<T*>(system.get());
    }

    const std::vector<SceneObject*>& TopObjects() const { return topObjects; }
    /// The first active object of that name, at any depth.
    SceneObject* Find(std::string_view name) const;

    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const SceneObject* top : topObjects) {
            if (top->IsSearched(inactive)) top->CollectInChildren(found, inactive);
        }
        return found;
    }

    template <class T>
    T* FindComponent(Inactive inactive = Inactive::Skip) const {
        const std::vector<T*> found = FindComponents<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    /// Makes a scene from a bundle known by name. Its root's children are the scene's top objects.
    void AddScene(std::string name, std::shared_ptr<const Template> scene);
    /// Replaces every object that is not kept across scenes with those of an added scene, or of the built-in resource
    /// "Scenes/<name>". An unknown name fails and changes nothing.
    std::shared_ptr<const SceneLoad> LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName; }

    bool HasFocus() const { return focused; }
    void SetFocus(bool focus);
    void NotifyLowMemory();

    /// Whether the last frame opened no scene, ended no routine's wait but for a frame and was told of no other work. A
    /// program without a screen rests before the next frame only then, since it waits on the world outside.
    bool WasIdle() const { return idle; }
    /// Tells the frame that something it waited for has come, such as the end of a wait.
    void NoteWork() { idle = false; }

    /// Components hear of it when the frame ends; the program's loop then stops. The first status stands.
    void Quit(int status = 0);
    std::optional<int> ExitStatus() const { return exitStatus; }

private:
    friend class Component;
    friend class SceneObject;

    struct Pass {
        Component::PassBit bit;
        std::vector<Component*> members = {};
    };

    void Enlist(Component& component);
    void Bury(Object* destroyed);
    void StartNewComponents();
    void RunPass(Pass& pass, void (Component::*hook)());
    void RunFixedSteps();
    void RunRoutines(bool atEndOfFrame);
    void DestroyDoomed();
    void FreeMemory();
    void OpenScene(SceneLoad& load);
    void TellAll(const std::function<void(Component&)>& tell);

    std::map<std::type_index, std::shared_ptr<void>> systems;
    std::vector<SceneObject*> topObjects;  ///< Owned.
    std::vector<Handle<Object>> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<std::shared_ptr<RoutineRun>> routines;
    Pass startPass{Component::StartPass};
    Pass fixedPass{Component::FixedPass};
    Pass ordinaryPass{Component::OrdinaryPass};
    Pass latePass{Component::LatePass};
    double fixedTimeOwed = 0;

    std::map<std::string, std::shared_ptr<const Template>> addedScenes;
    std::vector<std::shared_ptr<SceneLoad>> sceneLoads;
    std::string sceneName;
    bool sceneOpened = false;

    bool focused = true;
    bool idle = false;
    std::optional<int> exitStatus;
    bool quitTold = false;
};

}  // namespace Vorlen::inline Engine
