#pragma once

#include "pack/Dictionary.h"

namespace Vorlen::Pack {

/// Works out a designer's shorthand (`use`, `set`, `rect` and the palette's names) into what the game reads.
class Expander {
public:
    explicit Expander(Sources& sources);

    // Each of these throws `JsonError` or `AlreadyRefused`.

    /// A file as the root object of a template, named after the file unless it says otherwise.
    const Json& ExpandTemplate(const Source& source);
    const Json& ExpandRecord(const Source& source);

private:
    enum class Shape { Object, Fields };

    const Json& ExpandFile(const Source& source, Shape shape);
    Json Expand(const Json& json, Shape shape);
    Json ExpandMap(const Json& map, Shape shape);
    Json ExpandMember(std::string_view name, const Json& value, Shape shape);
    void Use(Json& result, const Json& path, Shape shape);
    Json FromPalette(const Json& text) const;

    Sources& sources;
    Dictionary palette;
    std::map<std::pair<const Source*, Shape>, Json> expanded;
    std::vector<const Source*> beingExpanded;
};

}  // namespace Vorlen::Pack
