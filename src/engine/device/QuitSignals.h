#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/base/FileDescriptor.h"

namespace Vorlen::inline Engine {

/// Hears SIGINT and SIGTERM while it lives. The first asks for an orderly end, which the frame loop makes between two
/// frames. When that has not come within the grace time, because a frame is at long work, or at a second signal, the
/// process ends at once, killed by that signal: files are replaced whole, so nothing on disk is left half written.
/// Make one at the start of `main`, before the window, so that it takes the signals in the window system's place.
class QuitSignals {
public:
    explicit QuitSignals(std::chrono::milliseconds grace = std::chrono::seconds(2));
    ~QuitSignals();

    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Whether a signal has come.
    static bool Requested();

private:
    void Watch(std::chrono::milliseconds grace) const;

    FileDescriptor stop;
    std::jthread watcher;
};

}  // namespace Vorlen::inline Engine
