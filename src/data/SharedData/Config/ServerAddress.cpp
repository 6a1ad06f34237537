#include "data/SharedData/Config/ServerAddress.h"

#include "engine/base/Format.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(ServerAddress);

std::string ServerAddress::ToString() const {
    return Format("server address: {0}:{1}", serverAddress, serverPort);
}

void ServerAddress::Describe(Fields& fields) {
    fields.Add("serverAddress", serverAddress);
    fields.Add("serverPort", serverPort);
}

void ConnectionSettings::Describe(Fields& fields) {
    fields.Add("reconnectCooldown", reconnectCooldown);
    fields.Add("connectionTimeout", connectionTimeout);
    fields.Add("maxNetworkIdleTime", maxNetworkIdleTime);
}

}  // namespace Vorlen::inline Data
