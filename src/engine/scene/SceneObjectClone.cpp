#include <stdexcept>

#include "engine/base/Format.h"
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
    Fields original;
    Fields copy;
    CopyFields(*clone, clones, original, copy);
    // The copy joins its parent last, since that parent may be part of the original.
    clone->Siblings().push_back(clone);
    return clone;
}

SceneObject* SceneObject::CloneShape(SceneObject* cloneParent, CloneMap& clones) const {
    // The name comes with the other fields.
    auto* clone = new SceneObject({}, cloneParent && cloneParent->isTemplate);
    clone->parent = cloneParent;
    clones.Add(this, clone);
    clone->components.reserve(components.size());
    clone->children.reserve(children.size());
    for (const Component* component : components) clones.Add(component, clone->AddAsleep(component->factory));
    for (const SceneObject* child : children) clone->children.push_back(child->CloneShape(clone, clones));
    return clone;
}

void SceneObject::CopyFields(SceneObject& clone, const CloneMap& clones, Fields& original, Fields& copy) const {
    original.Clear();
    const_cast<SceneObject&>(*this).Describe(original);
    // A scene object lists only members of its own, so each field of the copy lies where the original's does.
    for (const Fields::Field& field : original.All()) {
        const auto offset = static_cast<const char*>(field.value) - reinterpret_cast<const char*>(this);
        if (offset < 0 || offset >= static_cast<std::ptrdiff_t>(sizeof(SceneObject))) {
            throw std::logic_error(Format("A scene object's field '{0}' is no member of it", field.name));
        }
        field.type->copy(field.value, reinterpret_cast<char*>(&clone) + offset, clones);
    }
    // The copy has the original's shape, so each of its parts stands where the original's does.
    for (size_t index = 0; index < components.size(); ++index) {
        original.Clear();
        copy.Clear();
        components[index]->Describe(original);
        clone.components[index]->Describe(copy);
        original.CopyTo(copy, clones);
    }
    for (size_t index = 0; index < children.size(); ++index) {
        children[index]->CopyFields(*clone.children[index], clones, original, copy);
    }
}

}  // namespace Vorlen::inline Engine
