/*
 * Describes the two graphics options.
 */
#include "data/SharedData/QualityOptions.h"

namespace Vorlen::inline Data {

void QualityOptions::Describe(Fields& fields) {
    // A step, not a frame rate: FPS() turns 0 into 30 and other values into 60.
    fields.Add("FPSlevel", FPSlevel);
    fields.Add("qualitylevel", qualitylevel);
}

}  // namespace Vorlen::inline Data
