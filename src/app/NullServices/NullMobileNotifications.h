/*
 * Takes notifications and drops them, so nothing is handed to the device for a later time.
 */
#pragma once

#include "core/Interfaces/IMobileNotifications.h"
#include "engine/scene/Component.h"

namespace Vorlen::App {

/// Schedules nothing.
class NullMobileNotifications : public Component, public IMobileNotifications {
public:
    void Init(IL10nManager&, ILocalCacheManager&) override {}
    void Set(MobileNotificationType, uint64_t) override {}
};

}  // namespace Vorlen::App
