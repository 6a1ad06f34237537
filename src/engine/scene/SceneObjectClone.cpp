#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Vorlen::inline Engine {

SceneObject* SceneObject::Clone(SceneObject* cloneParent) const {
    SceneObject* clone = CloneAsleep(cloneParent);
    clone->RefreshActive();
    return clone;
}

SceneObject* SceneObject::Clone(Vector3 position, Quaternion rotation, SceneObject* cloneParent) const {
    SceneObject* clone = CloneAsleep(cloneParent);
    clone->SetPosition(position);
    clone->SetWorldRotation(rotation);
    clone->RefreshActive();
    return clone;
}

SceneObject* SceneObject::CloneAsleep(SceneObject* cloneParent) const {
    CloneMap clones;
    SceneObject* clone = CloneShape(cloneParent, clones);
    clones.Seal();
    CopyFields(clones);
    // The copy joins its parent last, since that parent may be part of the original.
    clone->Siblings().push_back(clone);
    return clone;
}

SceneObject* SceneObject::CloneShape(SceneObject* cloneParent, CloneMap& clones) const {
    auto* clone = new SceneObject(name, cloneParent && cloneParent->isTemplate);
    clone->parent = cloneParent;
    clones.Add(this, clone);
    clone->components.reserve(components.size());
    clone->children.reserve(children.size());
    for (const Component* component : components) clones.Add(component, clone->AddAsleep(component->factory));
    for (const SceneObject* child : children) clone->children.push_back(child->CloneShape(clone, clones));
    return clone;
}

void SceneObject::CopyFields(const CloneMap& clones) const {
    CopyField(*this, static_cast<SceneObject&>(*clones.Find(this)), clones);
    for (const Component* component : components) {
        CopyField(*component, static_cast<Component&>(*clones.Find(component)), clones);
    }
    for (const SceneObject* child : children) child->CopyFields(clones);
}

}  // namespace Vorlen::inline Engine
