/*
 * Gives the install's conversion data in two ways: an event passes it to listeners, and a getter
 * returns it as an optional, so callers must handle the case where there is none.
 */
#pragma once

#include <optional>
#include <string>

#include "data/SharedData/DeviceState.h"
#include "data/SharedData/PlayerInfo.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// Tells how the game came to be installed.
class IUserConversionDataProvider {
public:
    virtual ~IUserConversionDataProvider() = default;

    Event<UserConversionData> OnConversionDataReceived;

    virtual void Init(const PlayerInfo& playerInfo) = 0;
    virtual std::optional<UserConversionData> ConversionData() const = 0;
    virtual std::string RawJsonData() const = 0;
    virtual bool IsSupportedOnCurrentPlatform() const = 0;
};

}  // namespace Vorlen::inline Core
