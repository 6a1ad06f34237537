#pragma once

#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// A perk that switches on and off, as its view follows it.
class IPerkActivation {
public:
    virtual ~IPerkActivation() = default;

    Event<> OnActivation;
    Event<> OnDeactivation;
};

}  // namespace Vorlen::inline Core
