/*
 * Turns the text of a document into a host and a port, and hands the fields of that address and of
 * the connection time-outs to Fields. An empty text is refused before the JSON parser sees it, and
 * a parser error is logged and passed on.
 */
#include "data/SharedData/Config/ServerAddress.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Serialisation.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(ServerAddress);

ServerAddress ServerAddress::FromDocument(std::string_view document, std::string_view location) {
    if (document.empty()) {
        Log::Error("Cannot fetch server address from: {0}. Invalid response: {1}", location, document);
        throw std::logic_error("Empty body");
    }
    try {
        return FromJson<ServerAddress>(Json::Parse(document));
    } catch (const JsonError&) {
        Log::Error("Cannot parse server address from: {0}", location);
        throw;
    }
}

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
