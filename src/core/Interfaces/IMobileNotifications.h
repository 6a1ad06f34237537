#pragma once

#include <cstdint>

#include "data/SharedData/MetaEnums.h"

namespace Vorlen::inline Core {

class IL10nManager;
class ILocalCacheManager;

/// Schedules the device's local notifications.
class IMobileNotifications {
public:
    virtual ~IMobileNotifications() = default;

    virtual void Init(IL10nManager& l10NManager, ILocalCacheManager& localCacheManager) = 0;
    /// Replaces the notification of that kind. The time is in seconds since 1970.
    virtual void Set(MobileNotificationType type, uint64_t time) = 0;
};

}  // namespace Vorlen::inline Core
