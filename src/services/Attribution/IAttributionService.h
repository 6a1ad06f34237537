#pragma once

#include "engine/base/Event.h"
#include "engine/base/Json.h"

namespace Vorlen::Platform {

/// The service that knows where installs come from.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    /// JSON text.
    Event<std::string> OnConversionData;

    virtual void Start(const std::string& devKey, const std::string& appId) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void TrackRichEvent(const std::string& name, const Json::Map& parameters) = 0;
};

}  // namespace Vorlen::Platform
