/*
 * An error type that can be caught apart from other runtime errors.
 */
#pragma once

#include <stdexcept>

namespace Vorlen::inline Data {

class AlreadyExistsException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace Vorlen::inline Data
