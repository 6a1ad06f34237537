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

const std::vector<SceneObject::OwnField>& SceneObject::OwnFields() const {
    // Every scene object lists the same members of its own, so one list, made from the first, serves them all.
    static const std::vector<OwnField> own = [this] {
        Fields fields;
        const_cast<SceneObject&>(*this).Describe(fields);
        std::vector<OwnField> found;
        for (const Fields::Field& field : fields.All()) {
            const auto offset = static_cast<const char*>(field.value) - reinterpret_cast<const char*>(this);
            if (offset < 0 || offset >= static_cast<std::ptrdiff_t>(sizeof(SceneObject))) {
                throw std::logic_error(Format("A scene object's field '{0}' is no member of it", field.name));
            }
            found.push_back({offset, field.type});
        }
        return found;
    }();
    return own;
}

void SceneObject::CopyFields(SceneObject& clone, const CloneMap& clones, Fields& original, Fields& copy) const {
    // Each field of the copy lies where the original's does.
    for (const OwnField& field : OwnFields()) {
        field.type->copy(reinterpret_cast<const char*>(this) + field.offset,
                         reinterpret_cast<char*>(&clone) + field.offset, clones);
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
