#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// A race is known by its link alone.
struct Race {
    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
