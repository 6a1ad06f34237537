#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/support/TemporaryFolder.h"

namespace Vorlen::Testing {

/// One of the built programs, running as a process of its own on a device whose folders lie in `home`. It is killed if
/// it still runs when this goes. The waits throw after some minutes, with what it has written.
///
/// The game's own program shows its window nowhere, or on the X display that `display` names.
class Program {
public:
    Program(const std::string& name, const std::filesystem::path& home, const std::string& storageUrl,
            std::vector<std::string> arguments = {}, const std::string& display = {});
    Program(const Program&) = delete;
    ~Program();

    /// The next line of either output stream that holds `text`.
    std::string WaitForLine(std::string_view text);
    /// The exit status; for a program that a signal ended, the signal's negative number.
    int Wait();
    int End(int signal);
    /// Sends the signal, and does not wait.
    void Signal(int signal);

    std::string Output() const;

private:
    bool HasEnded();
    void Pause(std::string_view awaited);

    TemporaryFolder folder;
    int process = 0;
    std::optional<int> status;
    size_t bytesRead = 0;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

}  // namespace Vorlen::Testing
