/*
 * Looks up a material's named values and lists its fields for content.
 */
#include "engine/render/Material.h"

#include "engine/scene/Assets.h"

namespace Vorlen::inline Engine {

VORLEN_ASSET(Material);

// Only a missing name gives the fallback; a stored 0 comes back as 0. The map's transparent
// comparison finds a `string_view` without building a string.
float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = floats.find(name);
    return found == floats.end() ? fallback : found->second;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const auto found = colors.find(name);
    return found == colors.end() ? fallback : found->second;
}

void Material::Describe(Fields& fields) {
    fields.Add("shader", shader);
    fields.Add("floats", floats);
    fields.Add("colors", colors);
}

}  // namespace Vorlen::inline Engine
