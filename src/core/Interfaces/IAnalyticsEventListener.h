#pragma once

#include <cstdint>

#include "data/SharedData/Config/BuildConfig.h"

namespace Vorlen::inline Core {

class IUserConversionDataProvider;

/// Turns the game's events into reports for one analytics service.
class IAnalyticsEventListener {
public:
    virtual ~IAnalyticsEventListener() = default;

    virtual void StartListening(IUserConversionDataProvider* conversionDataProvider, const AnalyticsSettings& settings,
                                uint64_t cachedUserId) = 0;
};

}  // namespace Vorlen::inline Core
