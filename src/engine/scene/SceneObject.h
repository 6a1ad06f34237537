#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/scene/Layer.h"

namespace Vorlen::inline Engine {

class Component;
using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// Implemented by a component that works out its object's local position, as a canvas rectangle does.
class IPositionDriver {
public:
    virtual ~IPositionDriver() = default;
    virtual Vector3 DrivenPosition() const = 0;
    virtual void SetDrivenPosition(Vector3 localPosition) = 0;
};

/// Where an object holds its `T`, for a class that is not final. A cast to it searches the bases of the object's class
/// at every call, yet the answer is the same for all the objects of one class, so each thread keeps it for the classes
/// that it met last.
template <class T>
class BaseOffsets {
public:
    template <class Base>
    static T* Find(Base* object) {
        const std::type_info& type = typeid(*object);
        // The address's bits mixed, with the top ones taken, as neighbouring records of types differ in few bits.
        const uint64_t mixed = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&type)) * 0x9E3779B97F4A7C15u;
        Slot& slot = slots[mixed >> (64 - SlotBits)];
        if (slot.type != &type) slot = {&type, Measure(object)};
        if (slot.offset == NotABase) return nullptr;
        // The offset is from the whole object, which the object's table tells without a search.
        const auto* whole = static_cast<const char*>(dynamic_cast<const void*>(object));
        return reinterpret_cast<T*>(const_cast<char*>(whole) + slot.offset);
    }

private:
    static constexpr int SlotBits = 6;
    static constexpr std::ptrdiff_t NotABase = PTRDIFF_MIN;

    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };

    template <class Base>
    static std::ptrdiff_t Measure(Base* object) {
        T* found = dynamic_cast<T*>(object);
        if (!found) return NotABase;
        return reinterpret_cast<const char*>(found) - static_cast<const char*>(dynamic_cast<const void*>(object));
    }

    static inline thread_local std::array<Slot, size_t{1} << SlotBits> slots;
};

enum class Inactive { Skip, Include };
enum class Keep { LocalPose, WorldPose };

/// A node of the scene or of a template: a name, a pose, children and components.
class SceneObject final : public Object {
public:
    /// An active, empty object under `parent`, or at the top of the scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    /// The root of a tree outside the scene, which can be queried and cloned but runs no hook.
    static std::unique_ptr<SceneObject> CreateTemplate(std::string name);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    /// A deep copy under `parent`, or at the top of the scene, with this object's name and local pose. Described fields
    /// are copied, and references into the tree lead into the copy. Hooks run before this returns.
    SceneObject* Clone(SceneObject* parent = nullptr) const;
    /// The same, but the copy stands at a world pose before its hooks run.
    SceneObject* Clone(Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) const;

    /// At the end of the frame.
    void Destroy();
    /// At once; the memory stays until the frame is over.
    void DestroyNow();
    /// For an object at the top of the scene: a scene load leaves it be.
    void KeepAcrossScenes() { keptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return keptAcrossScenes; }
    bool IsTemplate() const { return isTemplate; }

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the top down, joined with '/'.
    std::string Path() const;
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) { layer = newLayer; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    SceneObject* Parent() const { return parent; }
    /// Copy the list before a loop that adds, moves or at once destroys children.
    const std::vector<SceneObject*>& Children() const { return children; }
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// An object counts as inside itself.
    bool IsInside(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// A child by its name, or a descendant by a path of names such as "Panel/Title".
    SceneObject* Find(std::string_view path) const;

    Vector3 LocalPosition() const { return positionDriver ? positionDriver->DrivenPosition() : localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation) { localRotation = rotation; }
    void SetLocalScale(Vector3 scale) { localScale = scale; }

    Vector3 Position() const;
    Quaternion WorldRotation() const;
    /// Exact unless a turned object sits under one that is scaled unevenly.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetWorldRotation(Quaternion rotation);
    Vector3 Forward() const { return WorldRotation() * Axis::Forward; }
    Vector3 Right() const { return WorldRotation() * Axis::Right; }
    Vector3 Up() const { return WorldRotation() * Axis::Up; }

    Matrix4 LocalToParent() const;
    Matrix4 LocalToWorld() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(&MakeComponent<T>));
    }
    Component* AddComponent(ComponentFactory factory);
    const std::vector<Component*>& Components() const { return components; }

    // `T` is a component class, a base class or an interface. Searches of children and of parents start with this
    // object itself; children are visited depth first.

    template <class T>
    T* GetComponent() const {
        for (Component* component : components) {
            if (T* found = As<T>(component)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->IsSearched(inactive)) found = (*child)->GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        CollectInChildren(found, inactive);
        return found;
    }

    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParent<T>();
    }

    /// The name, the active flag, the layer and the local pose.
    void Describe(Fields& fields);

private:
    friend class Component;
    friend class World;

    SceneObject(std::string name, bool isTemplate);
    static SceneObject* Attach(std::string name, SceneObject* parent);

    bool IsSearched(Inactive inactive) const { return activeSelf || inactive == Inactive::Include; }

    /// An object of a final class is of that class itself, which its type tells quicker than a cast that searches
    /// the bases.
    template <class T, class Base>
    static T* As(Base* component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return BaseOffsets<T>::Find(component);
        }
    }

    /// A list that starts here takes room for the rest of the object's components at its first match, at once.
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (auto each = components.begin(); each != components.end(); ++each) {
            T* match = As<T>(*each);
            if (!match) continue;
            if (found.empty()) found.reserve(components.end() - each);
            found.push_back(match);
        }
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, Inactive inactive) const {
        Collect(found);
        for (const SceneObject* child : children) {
            if (child->IsSearched(inactive)) child->CollectInChildren(found, inactive);
        }
    }

    std::vector<SceneObject*>& Siblings() const;
    SceneObject* CloneAsleep(SceneObject* cloneParent) const;
    SceneObject* CloneShape(SceneObject* cloneParent, CloneMap& clones) const;
    /// Where a field of a scene object lies in it, and how it is copied.
    struct OwnField {
        std::ptrdiff_t offset;
        const FieldType* type;
    };
    const std::vector<OwnField>& OwnFields() const;
    /// Fills the two lists anew for each part, so that a clone makes no lists of its own.
    void CopyFields(SceneObject& clone, const CloneMap& clones, Fields& original, Fields& copy) const;
    Component* AddAsleep(ComponentFactory factory);
    void Remove(Component& component);
    void RefreshActive();
    void MarkActive(std::vector<Component*>& affected);
    void MarkDying(std::vector<Component*>& affected);
    void ExpireTree();
    /// Whether the object's own pose is the world's origin to the bit, with no driver: it then leaves its children's
    /// points where they are.
    bool AtOriginExactly() const;

    std::string name;
    Layer layer;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isTemplate;
    bool keptAcrossScenes = false;
    bool dying = false;

    Vector3 localPosition{0};
    Quaternion localRotation;
    Vector3 localScale{1};
    IPositionDriver* positionDriver = nullptr;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  ///< Owned.
    std::vector<Component*> components;  ///< Owned.
};

}  // namespace Vorlen::inline Engine
