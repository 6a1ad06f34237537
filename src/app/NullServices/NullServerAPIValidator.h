#pragma once

#include "core/Interfaces/IServerAPIValidator.h"
#include "engine/scene/Component.h"

namespace Vorlen::App {

/// Connects to nothing, for the replay program, which has the validator's build type.
class NullServerAPIValidator : public Component, public IServerAPIValidator {
public:
    void Init() override {}
};

}  // namespace Vorlen::App
