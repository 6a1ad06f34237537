/*
 * Rounds, indexes, hashes, prints and describes a vector of three centimetre lengths, each axis on
 * its own except in the hash.
 */
#include "data/SharedData/Cm/Vector3Cm.h"

#include "engine/base/Format.h"

namespace Vorlen::inline Data {

Vector3Cm Vector3Cm::RoundToCm(Vector3 meters) {
    return {Cm::RoundToCm(meters.x), Cm::RoundToCm(meters.y), Cm::RoundToCm(meters.z)};
}

Cm& Vector3Cm::operator[](int component) {
    if (component < 0 || component > 2) throw std::out_of_range(Format("Vector3Cm has no component {0}", component));
    return component == 0 ? x : component == 1 ? y : z;
}

int32_t Vector3Cm::GetHashCode() const {
    // Widened to 64 bits before the shifts so that no component's high bits are lost; the two
    // halves are then merged. For (1, 2, 3) the sum is 8 + 16384 + 25165824 = 25182216.
    const int64_t sum = (int64_t{x.Value()} << 3) + (int64_t{y.Value()} << 13) + (int64_t{z.Value()} << 23);
    return static_cast<int32_t>(sum) | static_cast<int32_t>(sum >> 32);
}

std::string Vector3Cm::ToString() const {
    return Format("Vector3Cm: ({0}; {1}; {2})", x, y, z);
}

void Vector3Cm::Describe(Fields& fields) {
    fields.Add("x", x);
    fields.Add("y", y);
    fields.Add("z", z);
}

}  // namespace Vorlen::inline Data
