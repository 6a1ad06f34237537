#pragma once

#include "pack/Sources.h"

namespace Vorlen::Pack {

/// Named values gathered from many files, as the palette and a localisation sheet are.
class Dictionary {
public:
    /// Refuses a name that another file gives another value.
    void Add(const Source& source, Sources& sources);

    const Json* Find(std::string_view name) const;
    const std::map<std::string, Json, std::less<>>& All() const { return values; }

private:
    std::map<std::string, Json, std::less<>> values;
};

}  // namespace Vorlen::Pack
