/*
 * Starts the development server from its command line, prints the address of each service and
 * waits for a signal to stop. ReadOptions turns the arguments into ports and a data folder, and
 * main then builds the server, which lives until the wait ends. The exit code is 0 after a signal,
 * 1 when the server throws and 2 for unusable arguments.
 */
#include <charconv>
#include <csignal>
#include <iostream>
#include <map>
#include <span>

#include "devserver/Server.h"
#include "engine/base/Format.h"

namespace {

using namespace Vorlen;

constexpr const char* usage =
    "usage: vorlen-devserver --data FOLDER --port PORT [--game-port PORT] [--skip-tutorial]\n"
    "Port 0 picks a free one. The game's port is the one after --port unless it is given; the bots' and the\n"
    "validator's are the two after the game's.\n";

// The whole text must be a number that fits 16 bits: "80x" stops before the end, "70000" is out of
// range, and an empty text has no digits, so all three give nothing.
std::optional<uint16_t> ReadPort(std::string_view text) {
    uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc() && end == text.end() ? std::optional(port) : std::nullopt;
}

/// The port `step` after `port`, which the `option` gave. Throws when it lies past the last.
uint16_t PortAfter(uint16_t port, int step, std::string_view option) {
    if (port + step > UINT16_MAX) {
        throw std::out_of_range(
            Format("{0} {1} leaves no room for the ports after it, which must lie below 65536", option, port));
    }
    return static_cast<uint16_t>(port + step);
}

/// Throws, naming the fault, for ports that do not fit.
std::optional<DevServer::Options> ReadOptions(std::span<char*> arguments) {
    DevServer::Options options;
    std::map<std::string_view, std::string_view> values;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view name = arguments[index];
        if (name == "--skip-tutorial") {
            options.skipTutorial = true;
        } else if ((name == "--data" || name == "--port" || name == "--game-port") && ++index < arguments.size()) {
            values[name] = arguments[index];
        } else {
            return std::nullopt;
        }
    }

    const auto port = ReadPort(values["--port"]);
    if (!port || values["--data"].empty()) return std::nullopt;
    // Tied to the first, so that a client finds a restarted server where it was.
    const bool isGamePortGiven = values.contains("--game-port");
    const auto gamePort = isGamePortGiven ? ReadPort(values["--game-port"])
                          : *port == 0    ? 0
                                          : std::optional(PortAfter(*port, 1, "--port"));
    if (!gamePort) return std::nullopt;
    options.dataFolder = values["--data"];
    options.httpPort = *port;
    options.gamePort = *gamePort;
    // With a port of 0 the real numbers are not known yet, so there is nothing to count on from,
    // and both ports keep their defaults.
    if (*port != 0 && *gamePort != 0) {
        // Counts from the port that the user typed, so that an error names that option. With
        // --port 8000 the game gets 8001, and the step 8001 + 1 - 8000 = 2 puts the bots at 8002;
        // the validator follows at 8003.
        const auto [option, given] = isGamePortGiven ? std::pair("--game-port", *gamePort) : std::pair("--port", *port);
        options.botPort = PortAfter(given, *gamePort + 1 - given, option);
        options.validatorPort = PortAfter(given, *gamePort + 2 - given, option);
    }
    return options;
}

}  // namespace

int main(int count, char** arguments) {
    std::optional<DevServer::Options> options;
    try {
        options = ReadOptions({arguments + 1, arguments + count});
    } catch (const std::out_of_range& error) {
        // The options stay empty here, so the usage text follows the error.
        std::cerr << "vorlen-devserver: " << error.what() << '\n';
    }
    if (!options) {
        std::cerr << usage;
        return 2;
    }

    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // Threads inherit this mask, and sigwait needs the signals blocked; otherwise their default
    // action would end the process without running the server's destructor.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        const DevServer::Server server(*options);
        std::cout << "storage " << server.Url() << '\n';
        for (const auto& [name, address] : {std::pair{"game", server.GameAddress()},
                                            {"bot", server.BotAddress()},
                                            {"validator", server.ValidatorAddress()}}) {
            std::cout << name << ' ' << address.serverAddress << ':' << address.serverPort << '\n';
        }
        // The wait may last for hours, and a program reading through a pipe would not see buffered
        // lines until then.
        std::cout.flush();
        int received = 0;
        sigwait(&stopSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vorlen-devserver: " << error.what() << '\n';
        return 1;
    }
}
