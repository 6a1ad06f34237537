#pragma once

#include <string>
#include <vector>

#include "engine/base/support/TemporaryFolder.h"
#include "engine/device/Device.h"

namespace Vorlen::Testing {

/// While it lives, the program stands on a new, English device: an empty data folder, another device id, and an
/// opener that only notes the addresses. `Device::Simulated()` may be changed; it is put back at the end.
class TemporaryDevice : private IUrlOpener {
public:
    TemporaryDevice();
    ~TemporaryDevice() override;

    std::vector<std::string> openedUrls;

private:
    void Open(const std::string& url, Verdict verdict) override {
        openedUrls.push_back(url);
        verdict(true);
    }

    TemporaryFolder home;
};

}  // namespace Vorlen::Testing
