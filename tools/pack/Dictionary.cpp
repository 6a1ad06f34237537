/*
 * Gathers named values from many sources into one map, where the first value of a name stays and a
 * different one is refused with the places of both.
 */
#include "pack/Dictionary.h"

#include "engine/base/Format.h"

namespace Vorlen::Pack {

void Dictionary::Add(const Source& source, Sources& sources) {
    if (source.unreadable) return;
    for (const auto& [name, value] : source.json.AsMap()) {
        // One leading '#' is dropped, so "#Red" and "Red" are one name.
        const Json& first = values.emplace(name.starts_with('#') ? name.substr(1) : name, value).first->second;
        if (first == value) continue;
        const std::string cause = Format("'{0}' has another value at {1}", name, sources.Where(first.origin));
        sources.Refuse(source, JsonError(cause, value.origin));
    }
}

const Json* Dictionary::Find(std::string_view name) const {
    const auto found = values.find(name);
    return found != values.end() ? &found->second : nullptr;
}

}  // namespace Vorlen::Pack
