#pragma once

#include <string>

#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/NotificationType.h"

namespace Vorlen::inline Core {

/// An element that stands for one unit or building, and so makes the badges under it specific.
class INotificationPersonalizer {
public:
    virtual ~INotificationPersonalizer() = default;

    /// Null for a placeholder that it does not fill.
    virtual IStatefulEvent<std::string>* GetPlaceholderValue(NotificationTypePlaceholder placeholder) = 0;
};

}  // namespace Vorlen::inline Core
