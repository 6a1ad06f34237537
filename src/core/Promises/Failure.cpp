/*
 * Gives the carried exception back as text or as a throw.
 */
#include "core/Promises/Failure.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace Vorlen::inline Core {

std::string Failure::Message() const {
    return MessageOf(error);
}

void Failure::Throw() const {
    // Rethrowing a null pointer is undefined, so an empty failure throws an exception of its own.
    if (!error) throw std::runtime_error("A failure without a reason");
    std::rethrow_exception(error);
}

}  // namespace Vorlen::inline Core
