#pragma once

#include <mutex>
#include <shared_mutex>

namespace Vorlen::DevServer {

/// A lock that many may share, or one may hold alone, as with `std::unique_lock` and `std::shared_lock`. One who waits
/// to hold it alone is not kept waiting by those who come to share it later, however many they are.
class Gate {
public:
    void lock() {
        const std::lock_guard queue(turnstile);
        gate.lock();
    }
    void unlock() { gate.unlock(); }

    void lock_shared() {
        { const std::lock_guard queue(turnstile); }
        gate.lock_shared();
    }
    void unlock_shared() { gate.unlock_shared(); }

private:
    std::mutex turnstile;
    std::shared_mutex gate;
};

}  // namespace Vorlen::DevServer
