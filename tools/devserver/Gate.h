#pragma once

#include <pthread.h>

namespace Vorlen::DevServer {

/// A lock that many may share, or one may hold alone, as with `std::unique_lock` and `std::shared_lock`. One who waits
/// to hold it alone is not kept waiting by those who come to share it later, however many they are.
class Gate {
public:
    Gate();
    Gate(const Gate&) = delete;
    ~Gate();

    void lock() { pthread_rwlock_wrlock(&gate); }
    void unlock() { pthread_rwlock_unlock(&gate); }
    void lock_shared() { pthread_rwlock_rdlock(&gate); }
    void unlock_shared() { pthread_rwlock_unlock(&gate); }

private:
    pthread_rwlock_t gate;
};

}  // namespace Vorlen::DevServer
