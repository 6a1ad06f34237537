#pragma once

#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/MetaEnums.h"

namespace Vorlen::inline Core {

/// Blocks input for as long as any party asks it to.
class IEventSystemControl {
public:
    virtual ~IEventSystemControl() = default;

    virtual IStatefulEvent<bool>& BlockedState() = 0;
    virtual bool IsBlocked() const = 0;
    virtual void Block(EventSystemClient client) = 0;
    virtual void Release(EventSystemClient client) = 0;
    virtual void ReleaseAll() = 0;
};

}  // namespace Vorlen::inline Core
