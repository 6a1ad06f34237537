#pragma once

#include <string>
#include <vector>

#include "engine/device/Device.h"

namespace Vorlen::inline Engine {

/// Hands an address to the desktop's opener program without waiting for it. `Poll`, once a frame, gives the verdict:
/// failure when the program ends in error within `verdictSeconds`, success once it ends well or is still running
/// then, having started a program that stays in the foreground. The windowing library's own opener would report success
/// whether or not anything could open the address.
class DesktopUrlOpener final : public IUrlOpener {
public:
    /// Verdicts still due when it dies are never given.
    explicit DesktopUrlOpener(std::string program = "xdg-open", double verdictSeconds = 1.5);

    void Open(const std::string& url, Verdict verdict) override;
    void Poll();

private:
    struct Started {
        int process;
        std::string url;
        double verdictTime;
        Verdict verdict;  ///< Empty once given.
    };

    std::string program;
    double verdictSeconds;
    std::vector<Started> started;
};

}  // namespace Vorlen::inline Engine
