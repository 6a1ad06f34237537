#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

struct StringPair {
    std::string Key;
    std::string Value;

    void Describe(Fields& fields);
};

/// The texts of one language, built in or downloaded.
struct L10nSheet {
    std::vector<StringPair> l10nEntries;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
