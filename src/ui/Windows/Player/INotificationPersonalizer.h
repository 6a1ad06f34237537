#pragma once

#include <string>

#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/NotificationType.h"

namespace Vorlen::UI {

/// An element that stands for one unit or building, and tells the badges inside it which.
class INotificationPersonalizer {
public:
    virtual ~INotificationPersonalizer() = default;

    /// Null for a placeholder that it has no id for.
    virtual IStatefulEvent<std::string>* GetPlaceholderValue(NotificationTypePlaceholder placeholder) = 0;
};

}  // namespace Vorlen::UI
