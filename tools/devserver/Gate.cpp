#include "devserver/Gate.h"

namespace Vorlen::DevServer {

Gate::Gate() {
    pthread_rwlockattr_t attributes;
    pthread_rwlockattr_init(&attributes);
    // The default lets a steady stream of sharers keep the lone holder out for good.
    pthread_rwlockattr_setkind_np(&attributes, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
    pthread_rwlock_init(&gate, &attributes);
    pthread_rwlockattr_destroy(&attributes);
}

Gate::~Gate() {
    pthread_rwlock_destroy(&gate);
}

}  // namespace Vorlen::DevServer
