#include "engine/device/support/TemporaryDevice.h"

#include <cstdlib>

namespace Vorlen::Testing {

TemporaryDevice::TemporaryDevice() {
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    Device::Simulated() = {.language = SystemLanguage::English, .reachability = Reachability::ViaLocalNetwork};
    Device::SetUrlOpener(this);
}

// The variables stay: without them a late write would land in the user's real folders.
TemporaryDevice::~TemporaryDevice() {
    Device::SetUrlOpener(nullptr);
    Device::Simulated() = {};
}

}  // namespace Vorlen::Testing
