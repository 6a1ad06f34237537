/*
 * Hands out deferreds from a locked queue and creates one when the queue is empty.
 */
#include "core/Promises/DeferredPool.h"

namespace Vorlen::inline Core {

DeferredPool::DeferredPool(BaseDeferred* (*create)()) : create(create) {}

BaseDeferred::Reference DeferredPool::Take() {
    const std::lock_guard lock(mutex);
    if (poolQueue.empty()) {
        ++createdCount;
        poolQueue.push_back(create());
        poolQueue.back()->pool = this;
    }
    // A new deferred passes through the queue as well, so both cases leave from the front.
    BaseDeferred::Reference oldest(poolQueue.front());
    poolQueue.pop_front();
    return oldest;
}

void DeferredPool::Return(BaseDeferred* deferred) {
    const std::lock_guard lock(mutex);
    poolQueue.push_back(deferred);
}

int32_t DeferredPool::Capacity() const {
    const std::lock_guard lock(mutex);
    // Counts those waiting, not those in use: with three created and one returned, this is 1.
    return static_cast<int32_t>(poolQueue.size());
}

int32_t DeferredPool::CreatedCount() const {
    const std::lock_guard lock(mutex);
    return createdCount;
}

void DeferredPool::SetCreatedCount(int32_t count) {
    const std::lock_guard lock(mutex);
    createdCount = count;
}

}  // namespace Vorlen::inline Core
