/*
 * Offers each service's template as a field under the service's enum name, and clones templates
 * beneath this object.
 */
#include "core/Factory/Factory.h"

namespace Vorlen::inline Core {

VORLEN_COMPONENT(Factory);

void Factory::Describe(Fields& fields) {
    Component::Describe(fields);
    for (const auto& [name, value] : EnumTableOf(Service{}).Members()) {
        fields.Add(name, templates[static_cast<Service>(value)]);
    }
}

SceneObject* Factory::Clone(Service service) {
    // Indexing adds an empty handle for an absent service, which gives null.
    const Handle<SceneObject>& original = templates[service];
    return original ? original->Clone(&GetObject()) : nullptr;
}

}  // namespace Vorlen::inline Core
