#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::Presentation {

/// A range that a value moves in freely, with a rubber band at each end.
struct ElasticRange {
    float minElastic = 0;  ///< The band's extent below the range; negative.
    float minIdle = 0;
    float maxIdle = 0;
    float maxElastic = 0;

    /// Where a step ends: the further out in a band, the more it is resisted. The band's end is never reached.
    float Stretch(float previous, float desired) const;
    /// Moves a value in a band back by at most `share` of that band. Answers whether it moved.
    bool SpringBack(float& value, float share) const;
    float ClampToIdle(float value) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::Presentation
