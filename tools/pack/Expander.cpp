/*
 * Turns source files into plain JSON by resolving what they include, change and take from the
 * palette. The constructor gathers the palette first, since every later expansion may read it.
 * `ExpandFile` walks a file through `Expand`, which calls itself for nested values, and `Use`
 * leads back to `ExpandFile` for included files. Results are kept for each file and shape, and
 * `beingExpanded` lists the files under way, so that a circle is found.
 */
#include "pack/Expander.h"

#include <charconv>

#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "pack/Overrides.h"

namespace Vorlen::Pack {

namespace {

bool NamesPaletteValue(const Json& json) {
    // A letter must follow the '$', so a text such as "$5" stays as it is.
    return json.IsText() && json.AsText().starts_with('$') && std::isalpha(static_cast<uint8_t>(json.AsText()[1]));
}

}  // namespace

Expander::Expander(Sources& sources) : sources(sources) {
    for (const Source& source : sources.All()) {
        if (source.IsPalette()) palette.Add(source, sources);
    }
}

const Json& Expander::ExpandTemplate(const Source& source) {
    return ExpandFile(source, Shape::Object);
}

const Json& Expander::ExpandRecord(const Source& source) {
    return ExpandFile(source, Shape::Fields);
}

const Json& Expander::ExpandFile(const Source& source, Shape shape) {
    if (source.unreadable) throw AlreadyRefused();
    if (const auto found = expanded.find({&source, shape}); found != expanded.end()) return found->second;

    Json json;
    beingExpanded.push_back(&source);
    try {
        json = Expand(source.json, shape);
        beingExpanded.pop_back();
    } catch (...) {
        // Removed on failure too; otherwise a later use of this file would be reported as a
        // circle.
        beingExpanded.pop_back();
        throw;
    }
    // A template without a name of its own takes the last part of its path: "menus/Title" gives
    // "Title". Only the file's own text is asked, so a name that came through `use` is replaced.
    if (shape == Shape::Object && !source.json.Find("name")) json["name"] = std::string(Split(source.path, '/').back());
    return expanded[{&source, shape}] = std::move(json);
}

Json Expander::Expand(const Json& json, Shape shape) {
    Json result;
    if (json.IsMap()) {
        result = ExpandMap(json, shape);
    } else if (json.IsList()) {
        result = Json::List();
        for (const Json& item : json.AsList()) result.AsList().push_back(Expand(item, shape));
    } else {
        result = NamesPaletteValue(json) ? FromPalette(json) : json;
    }
    // Also for a palette value, so that later errors point to where it is used.
    result.origin = json.origin;
    return result;
}

Json Expander::ExpandMap(const Json& map, Shape shape) {
    Json result = Json::Map();
    if (const Json* used = map.Find("use")) {
        // The order matters: the used files are merged as listed, then the map's own members, and
        // `set` is applied last, to the combined result.
        for (const Json& path : used->IsList() ? used->AsList() : Json::List{*used}) Use(result, path, shape);
    }

    Json own = Json::Map();
    own.origin = map.origin;
    for (const auto& [name, value] : map.AsMap()) {
        if (name != "use" && name != "set") own.AsMap().emplace_back(name, ExpandMember(name, value, shape));
    }
    (shape == Shape::Object ? MergeObject : MergeFields)(result, own);

    if (const Json* changes = map.Find("set")) {
        for (const auto& [target, value] : changes->AsMap()) {
            // The last part of the target decides the shape: "panel.children" is expanded as
            // "children" would be in place.
            const Json change = ExpandMember(Split(target, '.').back(), value, shape);
            (shape == Shape::Object ? SetInObject : SetInRecord)(result, target, change);
        }
    }
    return result;
}

Json Expander::ExpandMember(std::string_view name, const Json& value, Shape shape) {
    // Objects nest only through `children`. Anything else, and all that lies below it, is plain
    // fields.
    return Expand(value, name == "children" ? shape : Shape::Fields);
}

void Expander::Use(Json& result, const Json& path, Shape shape) {
    const Source* source = sources.Find(path.AsText());
    if (!source) path.Fail(Format("there is no '{0}' to use", path.AsText()));
    // When A uses B and B uses A, A is still in the list as B asks for it. Without this check the
    // calls would never end.
    if (std::ranges::count(beingExpanded, source) > 0) path.Fail(Format("'{0}' includes itself", path.AsText()));
    const Json& used = ExpandFile(*source, shape);
    if (result.AsMap().empty()) {
        result = used;
    } else {
        (shape == Shape::Object ? MergeObject : MergeFields)(result, used);
    }
}

Json Expander::FromPalette(const Json& text) const {
    // "$Accent/50" is the palette's "Accent" at half opacity: the parts are "Accent" and "50", and
    // the alpha becomes 0.5.
    const auto parts = Split(std::string_view(text.AsText()).substr(1), '/');
    const Json* value = palette.Find(parts[0]);
    if (!value) text.Fail(Format("the palette has no '{0}'", parts[0]));
    if (parts.size() == 1) return *value;

    const auto color = value->IsText() ? Color::Parse(value->AsText()) : std::nullopt;
    unsigned percent = 0;
    // The number must reach the end of the part, so "50%" is refused, as is 120 for being above
    // 100.
    const bool isNumber = std::from_chars(parts[1].begin(), parts[1].end(), percent).ptr == parts[1].end();
    if (!color || !isNumber || percent > 100) text.Fail("expected a colour and its opacity in percent");
    return color->WithAlpha(static_cast<float>(percent) / 100).ToString();
}

}  // namespace Vorlen::Pack
