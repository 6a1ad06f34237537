#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/device/SystemLanguage.h"

namespace Vorlen::inline Engine {

enum class PlatformKind { Desktop, Android, IOS };

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

/// Shows a web page or composes an e-mail outside the game.
class IUrlOpener {
public:
    /// Told whether the address was opened: false when the device has nothing to open it with. It may be told later,
    /// on the main thread, so that the game does not wait for another program.
    using Verdict = std::function<void(bool opened)>;

    virtual ~IUrlOpener() = default;
    virtual void Open(const std::string& url, Verdict verdict) = 0;
};

/// What the game knows of the device that it runs on.
namespace Device {

/// The folder whose files last from run to run; made when it is missing, and a file in its place is set aside. When it
/// cannot be made, that is logged, and the path is given all the same.
std::filesystem::path DataFolder();

/// A random identifier, made on first use and kept apart from the data folder, so that it outlasts a wipe.
/// The player logs in with it: keep it out of logs.
std::string UniqueId();

SystemLanguage Language();
PlatformKind Kind();
Reachability InternetReachability();
std::string OperatingSystem();
std::string Model();

/// Hands the address to the opener. Told false when it could not be opened, and at once in a program without one.
void OpenUrl(const std::string& url, IUrlOpener::Verdict verdict);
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
