#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/device/SystemLanguage.h"

namespace Vorlen::inline Engine {

enum class PlatformKind { Desktop, Android, IOS };

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

/// Shows a web page or composes an e-mail outside the game.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    /// False when the device has nothing to open it with.
    virtual bool Open(const std::string& url) = 0;
};

/// What the game knows of the device that it runs on.
namespace Device {

/// The folder whose files last from run to run; made when it is missing.
std::filesystem::path DataFolder();

/// A random identifier, made on first use and kept apart from the data folder, so that it outlasts a wipe.
/// The player logs in with it: keep it out of logs.
std::string UniqueId();

SystemLanguage Language();
PlatformKind Kind();
Reachability InternetReachability();
std::string OperatingSystem();
std::string Model();

/// Hands the address to the opener. False when it could not be opened, as in a program without an opener.
bool OpenUrl(const std::string& url);
/// The opener must be taken back, with null, before it dies.
void SetUrlOpener(IUrlOpener* opener);

/// Answers that take the place of the real ones, so that a test can stand on a phone or off the network.
struct Simulation {
    std::optional<SystemLanguage> language;
    std::optional<PlatformKind> kind;
    std::optional<Reachability> reachability;
};
Simulation& Simulated();

}  // namespace Device
}  // namespace Vorlen::inline Engine
