/*
 * Starts each analytics listener below its object with the same settings, the user id from the
 * local cache and the conversion data provider found among the children.
 */
#include "core/Interfaces/IAnalytics.h"
#include "core/Interfaces/IAnalyticsEventListener.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IUserConversionDataProvider.h"
#include "engine/scene/Component.h"

namespace Vorlen::Platform {

/// Starts the listeners on its active children.
class AnalyticsHub final : public Component, public IAnalytics {
public:
    IUserConversionDataProvider* GetConversionDataProvider() override {
        // A listener has to cope with null here, as TamrelAnalyticsEventListener does.
        return GetComponentInChildren<IUserConversionDataProvider>();
    }

    void Init(const AnalyticsSettings& settings, ILocalCacheManager& localCacheManager) override {
        // Read once before the loop, so that all listeners start with the same id.
        const uint64_t cachedUserId = localCacheManager.Load<PlayerInfo>().id;
        for (IAnalyticsEventListener* listener : GetComponentsInChildren<IAnalyticsEventListener>()) {
            listener->StartListening(GetConversionDataProvider(), settings, cachedUserId);
        }
    }
};

VORLEN_COMPONENT(AnalyticsHub);

}  // namespace Vorlen::Platform
