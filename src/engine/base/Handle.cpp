/*
 * Keeps the throw for an empty `Handle` in one non-template function.
 */
#include "engine/base/Handle.h"

#include <stdexcept>

namespace Vorlen::inline Engine {

void ThrowEmptyHandle() {
    throw std::logic_error("A reference is empty, or its object was destroyed");
}

}  // namespace Vorlen::inline Engine
