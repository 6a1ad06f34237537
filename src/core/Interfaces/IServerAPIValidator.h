#pragma once

namespace Vorlen::inline Core {

/// The validator's connection to the service that sends it battles to check.
class IServerAPIValidator {
public:
    virtual ~IServerAPIValidator() = default;

    virtual void Init() = 0;
};

}  // namespace Vorlen::inline Core
