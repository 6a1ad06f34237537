/*
 * Pairs a resource with an amount of it, as a price.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

struct Cost {
    LinkToResource linkToResource;
    uint32_t value = 0;

    static Cost Zero() { return {}; }
    // Compares the link too, so zero of two different resources isn't equal.
    bool operator==(const Cost&) const = default;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
