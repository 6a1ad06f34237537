#pragma once

#include <map>

#include "core/Interfaces/IMobileNotifications.h"

namespace Vorlen::Testing {

/// Keeps the time last set for each kind of notification.
struct FakeMobileNotifications final : IMobileNotifications {
    void Init(IL10nManager&, ILocalCacheManager&) override {}
    void Set(MobileNotificationType type, uint64_t time) override { times[type] = time; }

    std::map<MobileNotificationType, uint64_t> times;
};

}  // namespace Vorlen::Testing
