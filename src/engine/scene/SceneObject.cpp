/*
 * Builds, rearranges and tears down the scene tree. An object in the scene has its place recorded
 * twice, in its own `parent` and in that parent's child list or the world's top list, so a move
 * changes both. Flags are settled for a whole subtree before components react: RefreshActive lets
 * MarkActive recompute `activeInHierarchy`, then refreshes the affected components. DestroyNow
 * marks the tree as dying first, which makes that same pass switch it off.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/SpareLists.h"
#include "engine/base/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Vorlen::inline Engine {

SceneObject::SceneObject(std::string name, bool isTemplate) : name(std::move(name)), isTemplate(isTemplate) {}

SceneObject::~SceneObject() {
    for (SceneObject* child : children) delete child;
    for (Component* component : components) delete component;
}

// Leaves the object inactive; the caller refreshes it. The template flag comes from the parent, so
// whatever is made under a template belongs to it. `parent` must be set before Siblings is asked,
// or the object would land in the world's top list.
SceneObject* SceneObject::Attach(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name), parent && parent->isTemplate);
    object->parent = parent;
    object->Siblings().push_back(object);
    return object;
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject* object = Attach(std::move(name), parent);
    object->RefreshActive();
    return object;
}

std::unique_ptr<SceneObject> SceneObject::CreateTemplate(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), true));
}

void SceneObject::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("active", activeSelf);
    fields.Add("layer", layer);
    fields.Add("position", localPosition);
    fields.Add("rotation", localRotation);
    fields.Add("scale", localScale);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : World::Current().topObjects;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent || dying) return;
    if (isTemplate || (newParent && (newParent->isTemplate || newParent->IsInside(*this)))) {
        throw std::logic_error(Format("'{0}' can't be given that parent", Path()));
    }
    // Read while the old parent is still linked, since these walk up the parent chain and would
    // otherwise give the pose under the new one.
    const Vector3 position = Position();
    const Quaternion rotation = WorldRotation();
    const Vector3 scale = WorldScale();

    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);

    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetWorldRotation(rotation);
        const Vector3 inherited = parent ? parent->WorldScale() : Vector3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 6 under a parent of scale 2 gives a local 3. Where the parent's scale is
            // zero, no local value could restore it, so the old one stays.
            if (inherited[axis] != 0) localScale[axis] = scale[axis] / inherited[axis];
        }
    }
    RefreshActive();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (dying) return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The object is already out of the list, so the size is the highest valid index: among three
    // siblings, index 5 becomes 2, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    auto* found = const_cast<SceneObject*>(this);
    for (const std::string_view step : Split(path, '/')) {
        const auto child = std::ranges::find(found->children, step, &SceneObject::name);
        if (child == found->children.end()) return nullptr;
        found = *child;
    }
    return found;
}

// Runs no Refresh, so a clone can fill in fields first. The factory is kept for CloneShape, which
// makes the copy's component with it. If several components drive the position, the one added last
// counts.
Component* SceneObject::AddAsleep(ComponentFactory factory) {
    Component* component = components.emplace_back(factory().release());
    component->object = this;
    component->factory = factory;
    if (IPositionDriver* driver = component->AsPositionDriver()) positionDriver = driver;
    return component;
}

Component* SceneObject::AddComponent(ComponentFactory factory) {
    Component* component = AddAsleep(factory);
    component->Refresh();
    return component;
}

void SceneObject::Remove(Component& component) {
    if (positionDriver == component.AsPositionDriver()) positionDriver = nullptr;
    if (std::erase(components, &component) > 0) World::Current().Bury(&component);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActive();
}

/// Sets every flag of the tree before any hook runs, so that a hook sees the whole change and may make another. Units
/// going to and from their pools make many such changes.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected = SpareLists<Component*>::Take();
    MarkActive(affected);
    for (Component* component : affected) component->Refresh();
    SpareLists<Component*>::GiveBack(std::move(affected));
}

void SceneObject::MarkActive(std::vector<Component*>& affected) {
    const bool active = activeSelf && !isTemplate && !dying && (!parent || parent->activeInHierarchy);
    // A child's flag depends on its own flags and its parent's, so where this one stays the same
    // the subtree's do too. Switching on a child of an inactive parent ends here.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (Component* component : components) {
        if (!active && !component->routines.empty()) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (SceneObject* child : children) child->MarkActive(affected);
}

void SceneObject::Destroy() {
    if (!dying) World::Current().doomed.emplace_back(this);
}

void SceneObject::DestroyNow() {
    if (dying) return;
    if (isTemplate) throw std::logic_error(Format("The template '{0}' can't be destroyed", Path()));

    std::vector<Component*> affected;
    // The whole tree is marked before the first hook, so a hook can no longer move, reorder or
    // destroy its objects again. The list also takes in components of inactive objects, which
    // RefreshActive would pass over.
    MarkDying(affected);
    RefreshActive();
    for (Component* component : affected) component->NotifyDestroyed();
    ExpireTree();
    // Only the root is unlinked; its descendants stay attached and are deleted by its destructor.
    std::erase(Siblings(), this);
    World::Current().Bury(this);
}

void SceneObject::MarkDying(std::vector<Component*>& affected) {
    dying = true;
    affected.insert(affected.end(), components.begin(), components.end());
    for (SceneObject* child : children) child->MarkDying(affected);
}

void SceneObject::ExpireTree() {
    Expire();
    for (Component* component : components) component->Expire();
    for (SceneObject* child : children) child->ExpireTree();
}

}  // namespace Vorlen::inline Engine
