/*
 * Merges a designer's changes into the JSON of a record or of a template's object, in place.
 * SetInRecord and SetInObject turn a dotted target into nested maps with Nest and then merge those
 * like any other change. Objects go through MergeObject, which sends components to MergeComponent
 * and children to MergeChildren, and the latter calls MergeObject again for each child. Changed
 * values take the origin of the change, so that a later fault is reported at the line that caused
 * it.
 */
#include "pack/Overrides.h"

#include <set>
#include <span>

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

namespace Vorlen::Pack {

namespace {

using Names = std::span<const std::string_view>;

constexpr std::string_view RectComponent = "RectTransform";
constexpr std::string_view ObjectMembers[] = {"name",  "active", "layer",      "position", "rotation",
                                              "scale", "rect",   "components", "children"};

// Gives a value built here the origin of the designer's value, as it has no line of its own to
// report.
Json Like(const Json& model, Json value) {
    value.origin = model.origin;
    return value;
}

/// {a: {b: value}} for the names a and b.
Json Nest(Names names, const Json& value) {
    if (names.empty()) return value;
    return Like(value, Json::Map{{std::string(names.front()), Nest(names.subspan(1), value)}});
}

bool IsNamed(const Json& object, std::string_view name) {
    const Json* own = object.Find("name");
    return own && own->IsText() && own->AsText() == name;
}

// The span looks into the object's own list, so it must be taken again after a child is added.
std::span<Json> ChildrenOf(Json& object) {
    Json* children = object.Find("children");
    return children ? std::span(children->AsList()) : std::span<Json>();
}

// Adds the component if the object lacks it, then merges the settings. Null settings add a bare
// component or leave the present one as it is; passed on to MergeFields, they would replace it
// with null.
void MergeComponent(Json& object, std::string_view type, const Json& settings) {
    Json& components = object["components"];
    if (components.IsNull()) components = Json::Map();
    if (!components.Find(type)) {
        // The rectangle comes first, since the other components of its object rely on it.
        Json::Map& all = components.AsMap();
        all.emplace(type == RectComponent ? all.begin() : all.end(), type, Like(settings, Json::Map()));
    }
    if (!settings.IsNull()) MergeFields(components[type], settings);
}

// Only children present before the merge can be matched. With [Icon] inherited and [Icon, Label,
// Label] as changes, Icon is merged and both Labels are added, which makes three.
void MergeChildren(Json& object, const Json& changes) {
    if (!object.Find("children")) object["children"] = Json::List();
    const size_t inherited = ChildrenOf(object).size();
    for (const Json& child : changes.AsList()) {
        const Json* name = child.Find("name");
        // A child without a name gets no candidates and is thus added. The span is taken anew in
        // each round because emplace_back may move the list.
        const std::span<Json> candidates = ChildrenOf(object).first(name && name->IsText() ? inherited : 0);
        const auto same = std::ranges::find_if(candidates, [&](auto& each) { return IsNamed(each, name->AsText()); });
        MergeObject(same != candidates.end() ? *same : object["children"].AsList().emplace_back(Json::Map()), child);
    }
}

/// The nearest object of that name below `top`.
Json* FindBelow(Json& top, std::string_view name, const Json& value) {
    // Searches level by level, so a nearer object hides deeper ones of the same name, while two on
    // one level are refused as ambiguous. `top` itself is not a candidate.
    for (std::vector<Json*> level = {&top}; !level.empty();) {
        std::vector<Json*> next, named;
        for (Json* object : level) {
            for (Json& child : ChildrenOf(*object)) (IsNamed(child, name) ? named : next).push_back(&child);
        }
        if (named.size() > 1) value.Fail(Format("more than one object is named '{0}'", name));
        if (!named.empty()) return named.front();
        level = std::move(next);
    }
    return nullptr;
}

// "Panel/Icon" finds the nearest Panel below `top`, then the nearest Icon below that Panel, at
// whatever depth. Null when a step finds nothing, which SetInObject takes to mean that the target
// does not start with an object's name.
Json* FollowPath(Json& top, std::string_view path, const Json& value) {
    Json* object = &top;
    for (const std::string_view name : Split(path, '/')) {
        if (object) object = FindBelow(*object, name, value);
    }
    return object;
}

// The type is the key up to its first space, or the whole key without one. Field names are read
// from a component made for the purpose and kept by factory for later calls.
bool HasField(std::string_view componentKey, std::string_view field) {
    static std::map<ComponentFactory, std::set<std::string, std::less<>>> fieldsByType;
    const ComponentFactory factory = FindComponentType(componentKey.substr(0, componentKey.find(' ')));
    if (!factory) return false;
    auto& names = fieldsByType[factory];
    if (names.empty()) {
        const auto component = factory();
        const Fields fields = Fields::Of(*component);
        for (const Fields::Field& each : fields.All()) names.emplace(each.name);
    }
    return names.contains(field);
}

// Returns the whole key, with whatever follows the type, so that MergeComponent finds the very
// same component.
std::string OwnerOfField(const Json& object, std::string_view field, const Json& value) {
    std::vector<std::string> owners;
    if (const Json* components = object.Find("components")) {
        for (const auto& [type, settings] : components->AsMap()) {
            if (HasField(type, field)) owners.push_back(type);
        }
    }
    if (owners.empty()) value.Fail(Format("there is no object, component or field '{0}' to set", field));
    if (owners.size() > 1) value.Fail(Format("both {0} and {1} have '{2}'; name one", owners[0], owners[1], field));
    return owners.front();
}

}  // namespace

void MergeFields(Json& base, const Json& changes) {
    // Laying {a: null, b: {d: 3}} over {a: 1, b: {c: 2}} gives {b: {c: 2, d: 3}}. Where either
    // side is not a map, the change is copied whole.
    if (!base.IsMap() || !changes.IsMap()) {
        base = changes;
        return;
    }
    base.origin = changes.origin;
    for (const auto& [name, value] : changes.AsMap()) {
        if (value.IsNull() && base.Find(name)) {
            std::erase_if(base.AsMap(), [&name = name](const Json::Member& member) { return member.first == name; });
        } else {
            MergeFields(base[name], value);
        }
    }
}

void MergeObject(Json& object, const Json& changes) {
    object.origin = changes.origin;
    for (const auto& [name, value] : changes.AsMap()) {
        if (name == "rect") {
            MergeComponent(object, RectComponent, value);
        } else if (name == "components") {
            for (const auto& [type, settings] : value.AsMap()) MergeComponent(object, type, settings);
        } else if (name == "children") {
            MergeChildren(object, value);
        } else {
            // Other members are replaced outright, not merged.
            object[name] = value;
        }
    }
}

void SetInRecord(Json& record, std::string_view target, const Json& value) {
    MergeFields(record, Nest(Split(target, '.'), value));
}

// The readings are tried in order: an object below, a member of the object, a component type, a
// field. "Panel.Image.color" becomes {color: value} for the Image component of Panel, if there is
// such an object and type.
void SetInObject(Json& object, std::string_view target, const Json& value) {
    const std::vector<std::string_view> all = Split(target, '.');
    Json* below = FollowPath(object, all.front(), value);
    Json& changed = below ? *below : object;
    // Drops the first name only if it was used up in finding an object. Nothing is left when the
    // target is just that object, and the value is then merged into it as a whole.
    const Names names = Names(all).subspan(below ? 1 : 0);

    if (names.empty() || std::ranges::count(ObjectMembers, names.front()) > 0) {
        MergeObject(changed, Nest(names, value));
    } else if (FindComponentType(names.front().substr(0, names.front().find(' ')))) {
        MergeComponent(changed, names.front(), Nest(names.subspan(1), value));
    } else {
        MergeComponent(changed, OwnerOfField(changed, names.front(), value), Nest(names, value));
    }
}

}  // namespace Vorlen::Pack
