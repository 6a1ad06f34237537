#pragma once

#include "data/SharedData/Config/Links/Link.h"

namespace Vorlen::inline Data {

/// For a kind of link, the prefix of its items' asset paths; for a single record's type, its whole path.
struct ConfigLink {
    std::string Name;
    std::string Path;

    void Describe(Fields& fields);
};

/// Says where in the content each kind of item lives.
class ConfigPathProvider {
public:
    std::vector<ConfigLink> links;

    /// A name without an entry is logged and has the empty path.
    std::string GetPath(std::string_view typeName) const;

    template <ILink T>
    std::string GetPath() const {
        return GetPath(T::Kind);
    }

    /// The first entry of a name wins.
    void FillDictionary() const;

    void Describe(Fields& fields);

private:
    mutable std::map<std::string, std::string, std::less<>> pathsDictionary;
};

}  // namespace Vorlen::inline Data
