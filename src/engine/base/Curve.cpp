/*
 * Bends a share of the way between two keys: 0.25 becomes 0.15625 with `Smooth`, 0.0625 with `In`
 * and 0.4375 with `Out`.
 */
#include "engine/base/Curve.h"

namespace Vorlen::inline Engine {

float Eased(Ease ease, float share) {
    switch (ease) {
        case Ease::Smooth:
            return share * share * (3 - 2 * share);
        case Ease::In:
            return share * share;
        case Ease::Out:
            return share * (2 - share);
        case Ease::Step:
            return share < 1 ? 0 : 1;
        case Ease::Linear:
            break;
    }
    return share;
}

}  // namespace Vorlen::inline Engine
