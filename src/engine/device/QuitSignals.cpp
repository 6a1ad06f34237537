/*
 * Turns SIGINT and SIGTERM into a flag that Requested reports, while a second thread enforces the
 * end. OnSignal stores the number and wakes that thread through a pipe; the destructor wakes it
 * through an event instead. The flag and the pipe belong to the whole process, so only one
 * QuitSignals may live at a time.
 */
#include "engine/device/QuitSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "engine/base/Log.h"

namespace Vorlen::inline Engine {
namespace {

constexpr int HeardSignals[] = {SIGINT, SIGTERM};

std::atomic<int> lastSignal = 0;
/// The handler writes a byte to it for each signal, and the watcher reads them.
int signalPipe[2] = {-1, -1};

void OnSignal(int signal) {
    const int savedError = errno;
    // Stored before the byte is written, so that the woken watcher finds the number. The pipe
    // never blocks: when it is full the byte is dropped, and the handler still returns.
    lastSignal = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = savedError;
}

enum class Woken { BySignal, ByStop, ByTime };

/// `timeout` in milliseconds, or -1 to wait for ever.
Woken WaitForSignal(int stop, int timeout) {
    pollfd waited[] = {{signalPipe[0], POLLIN, 0}, {stop, POLLIN, 0}};
    while (poll(waited, 2, timeout) < 0 && errno == EINTR) {
    }
    // The stop is looked at first, so that an orderly end wins over a signal that came with it.
    if (waited[1].revents) return Woken::ByStop;
    if (!waited[0].revents) return Woken::ByTime;
    char byte = 0;
    [[maybe_unused]] const ssize_t count = read(signalPipe[0], &byte, 1);
    return Woken::BySignal;
}

void HandleQuitSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : HeardSignals) sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals(std::chrono::milliseconds grace) : stop(eventfd(0, EFD_CLOEXEC), "Cannot make an event") {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) ThrowSystemError("Cannot make a pipe for signals");
    lastSignal = 0;
    HandleQuitSignals(OnSignal);
    watcher = std::jthread([this, grace] { Watch(grace); });
}

QuitSignals::~QuitSignals() {
    // The handler writes to the pipe, so it is taken away before the pipe is closed, and the
    // watcher is joined before then too.
    HandleQuitSignals(SIG_DFL);
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(stop.Get(), &one, sizeof one);
    watcher.join();
    for (int& end : signalPipe) close(std::exchange(end, -1));
}

bool QuitSignals::Requested() {
    return lastSignal != 0;
}

void QuitSignals::Watch(std::chrono::milliseconds grace) const {
    if (WaitForSignal(stop.Get(), -1) != Woken::BySignal) return;
    if (WaitForSignal(stop.Get(), static_cast<int>(grace.count())) == Woken::ByStop) return;

    const int signal = lastSignal;
    Log::Warning("Ending at once: the program did not stop within {0} ms of signal {1}", grace.count(), signal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // Reached only if the raised signal did not end the process; SIGINT, number 2, then gives exit
    // code 130.
    std::_Exit(128 + signal);
}

}  // namespace Vorlen::inline Engine
