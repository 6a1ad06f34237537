#pragma once

#include <string>

#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/NotificationType.h"

namespace Vorlen::inline Core {

/// The flags behind the interface's badges. A flag is made, false, by whoever names it first.
class INotificationBus {
public:
    virtual ~INotificationBus() = default;

    virtual IStatefulEvent<bool>& GetEvent(const std::string& key) = 0;
    virtual void Set(NotificationType type, bool value) = 0;
    /// Sets the flag of one unit or building, whose id takes the placeholder's place in the key.
    virtual void Set(NotificationType type, NotificationTypePlaceholder placeholder,
                     const std::string& replacementValue, bool value) = 0;
};

}  // namespace Vorlen::inline Core
