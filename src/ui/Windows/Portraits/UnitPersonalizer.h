#pragma once

#include "core/Interfaces/INotificationPersonalizer.h"
#include "core/StatefulEvent/StatefulEvent.h"

namespace Vorlen::UI {

/// Makes the badges below an element follow the unit that it shows.
class UnitPersonalizer : public INotificationPersonalizer {
public:
    IStatefulEvent<std::string>* GetPlaceholderValue(NotificationTypePlaceholder placeholder) final {
        return placeholder == NotificationTypePlaceholder::UnitID ? &unitId : nullptr;
    }

protected:
    StatefulEventInt<std::string> unitId{""};
};

}  // namespace Vorlen::UI
