#pragma once

#include "data/SharedData/Config/BuildConfig.h"

namespace Vorlen::inline Core {

class ILocalCacheManager;
class IUserConversionDataProvider;

/// The hub of the analytics listeners.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// Null when there is none.
    virtual IUserConversionDataProvider* GetConversionDataProvider() = 0;
    virtual void Init(const AnalyticsSettings& settings, ILocalCacheManager& localCacheManager) = 0;
};

}  // namespace Vorlen::inline Core
