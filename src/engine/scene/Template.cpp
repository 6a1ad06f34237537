/*
 * Turns JSON into a template tree in two passes. Build creates the objects and components, reading
 * each object's own fields once its children exist, and queues the component settings in `unread`.
 * Read then works through that queue, when names and components are all in place, and Resolve
 * turns reference texts into objects or components, starting from the object whose component is
 * being read. Assets, links and text keys are passed on to the outer reader.
 */
#include "engine/scene/Template.h"

#include "engine/base/Strings.h"

namespace Vorlen::inline Engine {

namespace {

constexpr std::string_view AssetPrefix = "asset:";

const bool registered = RegisterAssetType(
    "Template", [](const Json& json, ContentReader& content) -> AnyAsset { return Template::Read(json, content); });

/// The nearest object of that name below `top`.
SceneObject* FindBelow(const SceneObject& top, std::string_view name, const Json& reference) {
    // Goes level by level, so a child wins over a grandchild of the same name. Two matches on the
    // same level are an error, while duplicates deeper than the first match go unnoticed.
    for (std::vector<SceneObject*> level = top.Children(); !level.empty();) {
        if (std::ranges::count(level, name, &SceneObject::Name) > 1) {
            reference.Fail(Format("more than one object below '{0}' is named '{1}'", top.Name(), name));
        }
        std::vector<SceneObject*> next;
        for (SceneObject* object : level) {
            if (object->Name() == name) return object;
            next.insert(next.end(), object->Children().begin(), object->Children().end());
        }
        level = std::move(next);
    }
    return nullptr;
}

// Widens the search one ancestor at a time: everything below `start`, then `start` itself, then
// the same from its parent.
SceneObject* FindFrom(SceneObject& start, std::string_view name, const Json& reference) {
    if (SceneObject* below = FindBelow(start, name, reference)) return below;
    if (start.Name() == name) return &start;
    return start.Parent() ? FindFrom(*start.Parent(), name, reference) : nullptr;
}

SceneObject* FollowPath(SceneObject& start, const Json& reference) {
    SceneObject* object = &start;
    bool first = true;
    for (const std::string_view step : Split(reference.AsText(), '/')) {
        if (step == "..") {
            object = object->Parent();
        } else if (step != ".") {
            // Only a name in first place is searched for widely; later ones must be direct
            // children. "Icon" may be found anywhere in the tree, but "./Icon" only among the
            // start's children and "../Icon" only among its parent's.
            object = first ? FindFrom(*object, step, reference) : object->Find(step);
        }
        if (!object) return nullptr;
        first = false;
    }
    return object;
}

}  // namespace

/// Makes every object and component first, and reads their fields after, so that references can lead anywhere.
class Template::Reader final : public ContentReader {
public:
    Reader(Template& result, ContentReader& outer) : result(result), outer(outer) {}

    void Read(const Json& json) {
        result.root = SceneObject::CreateTemplate("");
        Build(*result.root, json);
        for (const auto& [component, settings] : unread) {
            // Resolve starts its paths here, and the error text below takes its path from it, so
            // it must be set before the fields are read.
            reading = &component->GetObject();
            try {
                Fields::Of(*component).Read(*settings, this);
            } catch (const JsonError& error) {
                throw JsonError(Format("{0}, {1}: {2}", reading->Path(), component->ComponentName(), error.what()),
                                error.origin);
            }
        }
    }

    AnyAsset LoadAsset(std::string_view path) override { return outer.LoadAsset(path); }
    void OnLink(std::string_view kind, const Json& id) override { outer.OnLink(kind, id); }
    void OnTextKey(const Json& key) override { outer.OnTextKey(key); }

    Object* Resolve(const Json& reference, Filter fits) override {
        const std::string& text = reference.AsText();
        SceneObject* object =
            text.starts_with(AssetPrefix) ? RootOf(text.substr(AssetPrefix.size())) : FollowPath(*reading, reference);
        if (!object) reference.Fail(Format("there is no '{0}'", text));
        // The object itself is tried first, then its components in order, so of several that fit
        // the first is taken.
        if (fits(*object)) return object;
        for (Component* component : object->Components()) {
            if (fits(*component)) return component;
        }
        reference.Fail(Format("'{0}' has no component of the right kind", text));
    }

private:
    void Build(SceneObject& object, const Json& json) {
        Json own = Json::Map();
        own.origin = json.origin;
        for (const auto& [name, member] : json.AsMap()) {
            if (name == "components") {
                for (const auto& [type, settings] : member.AsMap()) AddComponent(object, type, settings);
            } else if (name == "children") {
                for (const Json& child : member.AsList()) Build(*SceneObject::Create("", &object), child);
            } else {
                own[name] = member;
            }
        }
        // `reading` is still unset at this point, so a path reference among an object's own fields
        // could not be resolved.
        Fields::Of(object).Read(own, this);
    }

    void AddComponent(SceneObject& object, std::string_view key, const Json& settings) {
        // Anything after the first space only keeps the map's keys distinct: "Collider" and
        // "Collider 2" both make a Collider.
        const std::string_view type = key.substr(0, key.find(' '));
        const ComponentFactory factory = FindComponentType(type);
        if (!factory) settings.Fail(Format("unknown component '{0}'", type));
        // Keeps a pointer into the JSON, which must therefore outlive the second pass.
        unread.emplace_back(object.AddComponent(factory), &settings);
    }

    SceneObject* RootOf(std::string_view path) {
        const auto other = outer.LoadAsset(path).As<Template>();
        // Adding the other template to `referred` keeps it alive with this one, since fields will
        // point into its tree. If the asset is no template, the null makes Resolve fail.
        return other ? &result.referred.emplace_back(other)->Root() : nullptr;
    }

    Template& result;
    ContentReader& outer;
    std::vector<std::pair<Component*, const Json*>> unread;
    SceneObject* reading = nullptr;
};

std::shared_ptr<const Template> Template::Read(const Json& json, ContentReader& content) {
    const auto result = std::make_shared<Template>();
    Reader(*result, content).Read(json);
    return result;
}

}  // namespace Vorlen::inline Engine
