/*
 * Converts metres to centimetres, takes square roots and prints lengths.
 */
#include "data/SharedData/Cm/Cm.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace Vorlen::inline Data {

Cm Cm::RoundToCm(float meters) {
    return Cm(RoundToInt(meters * 100.0f));
}

Cm Cm::GetSquareRootCm() const {
    // A sum of squares that wrapped can be negative; its root would be NaN, whose conversion to an
    // integer is undefined. An input of 20000 square centimetres gives 141.
    return value_cm < 0 ? zero() : Cm(static_cast<int32_t>(std::sqrt(static_cast<float>(value_cm))));
}

std::string Cm::ToString() const {
    return Format("{0:0.00}m ({1}cm)", value_cm / 100.0, value_cm);
}

void Cm::Describe(Fields& fields) {
    fields.Add("value_cm", value_cm);
}

}  // namespace Vorlen::inline Data
