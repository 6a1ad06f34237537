#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <utility>

namespace Vorlen::inline Core {

/// Why a promise was rejected: any exception, carried instead of thrown.
class Failure {
public:
    Failure() = default;
    Failure(std::exception_ptr error) : error(std::move(error)) {}
    Failure(std::derived_from<std::exception> auto error) : error(std::make_exception_ptr(std::move(error))) {}

    std::string Message() const;
    [[noreturn]] void Throw() const;

    operator const std::exception_ptr&() const { return error; }

private:
    std::exception_ptr error;
};

}  // namespace Vorlen::inline Core
