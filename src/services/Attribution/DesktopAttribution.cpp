#include "engine/scene/Component.h"
#include "services/Attribution/IAttributionService.h"
#include "services/Reporting.h"

namespace Vorlen::Platform {

/// Writes this run's events to the data folder, in place of sending them. No conversion data comes back.
class DesktopAttribution final : public Component, public IAttributionService {
public:
    void Start(const std::string&, const std::string& appId) override { record["appId"] = appId; }
    void SetCustomerUserId(const std::string& id) override { record["customerUserId"] = id; }

    void TrackRichEvent(const std::string& name, const Json::Map& parameters) override {
        events.push_back(Json::Map{{"name", name}, {"parameters", parameters}});
        record["events"] = events;
        WriteToDataFolder("attribution_events.json", record.Pretty());
    }

private:
    Json record;
    Json::List events;
};

VORLEN_COMPONENT(DesktopAttribution);

}  // namespace Vorlen::Platform
