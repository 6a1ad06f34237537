#pragma once

#include <deque>
#include <mutex>

#include "core/Promises/BaseDeferred.h"

namespace Vorlen::inline Core {

/// The released deferreds of one result type, oldest first. For use from any thread.
class DeferredPool {
public:
    /// Never destroyed, since a promise may be released to the very end.
    template <class... T>
    static DeferredPool& Of() {
        static auto* const pool = new DeferredPool([]() -> BaseDeferred* { return new DeferredState<T...>; });
        return *pool;
    }

    BaseDeferred::Reference Take();
    void Return(BaseDeferred* deferred);

    int32_t Capacity() const;
    int32_t CreatedCount() const;
    void SetCreatedCount(int32_t count);

private:
    explicit DeferredPool(BaseDeferred* (*create)());

    BaseDeferred* (*const create)();
    mutable std::mutex mutex;
    std::deque<BaseDeferred*> poolQueue;
    int32_t createdCount = 0;
};

}  // namespace Vorlen::inline Core
