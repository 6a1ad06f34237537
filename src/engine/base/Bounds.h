#pragma once

#include "engine/base/Vector.h"

namespace Vorlen::inline Engine {

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half of the size.

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }

    void Describe(Fields& fields) {
        fields.Add("center", center);
        fields.Add("extents", extents);
    }
};

}  // namespace Vorlen::inline Engine
