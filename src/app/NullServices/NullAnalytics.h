/*
 * Takes the place of analytics with calls that do nothing, and acts as its own conversion data
 * provider with no data to give.
 */
#pragma once

#include "core/Interfaces/IAnalytics.h"
#include "core/Interfaces/IUserConversionDataProvider.h"
#include "engine/scene/Component.h"

namespace Vorlen::App {

/// Tracks nothing.
class NullAnalytics : public Component, public IAnalytics, public IUserConversionDataProvider {
public:
    // Not null, because StartAttribution in Root.cpp logs an error when there is no provider.
    IUserConversionDataProvider* GetConversionDataProvider() override { return this; }
    void Init(const AnalyticsSettings&, ILocalCacheManager&) override {}
    void Init(const PlayerInfo&) override {}
    std::optional<UserConversionData> ConversionData() const override { return {}; }
    std::string RawJsonData() const override { return {}; }
    bool IsSupportedOnCurrentPlatform() const override { return {}; }
};

}  // namespace Vorlen::App
