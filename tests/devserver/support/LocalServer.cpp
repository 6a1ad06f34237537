/*
 * Starts the server and writes the ports it really took back into the options for later starts.
 */
#include "devserver/support/LocalServer.h"

namespace Vorlen::Testing {

void LocalServer::Start() {
    const std::string url = server.emplace(options).Url();
    options.httpPort = static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    options.gamePort = server->GameAddress().serverPort;
}

}  // namespace Vorlen::Testing
