#pragma once

#include "core/Interfaces/IUserConversionDataProvider.h"
#include "engine/scene/Component.h"
#include "services/Attribution/IAttributionService.h"

namespace Vorlen::Platform {

/// Reports the player's first steps to the install-attribution service, and learns from it where the install came from.
class AttributionAPI final : public Component, public IUserConversionDataProvider {
public:
    void Describe(Fields& fields) override;

    /// Only the first call of a run does anything, and only on a phone.
    void Init(const PlayerInfo& playerInfo) override;
    std::optional<UserConversionData> ConversionData() const override { return conversionData; }
    std::string RawJsonData() const override { return rawJsonData; }
    bool IsSupportedOnCurrentPlatform() const override;

private:
    void SendLoginEvent(const PlayerInfo& playerInfo);
    void SendMilestone(const std::string& name, const Json::Map& details);
    void Send(const std::string& name, const Json::Map& parameters);
    void OnConversionData(const std::string& json);

    Handle<IAttributionService> service;
    std::string devKey;
    std::string androidPackageName;
    uint32_t sendLevelUpEventOnLevel = 10;

    std::optional<UserConversionData> conversionData;
    std::string rawJsonData;
    bool initialized = false;
};

}  // namespace Vorlen::Platform
