/*
 * Writes whole-number vectors as text such as (1, -2, 3) and names the fields of each type; a
 * rectangle is described by its corner and size, not its far edges.
 */
#include "engine/base/VectorInt.h"

#include "engine/base/Format.h"

namespace Vorlen::inline Engine {

std::string Vector2Int::ToString() const {
    return Format("({0}, {1})", x, y);
}

void Vector2Int::Describe(Fields& fields) {
    fields.Add("x", x);
    fields.Add("y", y);
}

std::string Vector3Int::ToString() const {
    return Format("({0}, {1}, {2})", x, y, z);
}

void Vector3Int::Describe(Fields& fields) {
    fields.Add("x", x);
    fields.Add("y", y);
    fields.Add("z", z);
}

void RectInt::Describe(Fields& fields) {
    fields.Add("xMin", xMin);
    fields.Add("yMin", yMin);
    fields.Add("width", width);
    fields.Add("height", height);
}

}  // namespace Vorlen::inline Engine
