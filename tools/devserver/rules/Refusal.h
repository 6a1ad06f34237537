#pragma once

#include <stdexcept>
#include <string>

namespace Vorlen::DevServer {

/// Thrown by a rule that a request breaks. Whatever the request had changed is dropped.
class Refusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

inline void Require(bool condition, const std::string& otherwise) {
    if (!condition) throw Refusal(otherwise);
}

}  // namespace Vorlen::DevServer
