/*
 * Joins a promise to the step after it through a pooled deferred.
 */
#include "core/Promises/IPromise.h"

#include "core/Promises/Deferred.h"

namespace Vorlen::inline Core {

IPromise<> IPromise<>::Chain(const Object* owner, std::function<IPromise()> next) const {
    const auto chained = Deferred<>::GetFromPool();
    const auto resolve = [chained] { chained.Resolve(); };
    const auto reject = [chained](const Failure& failure) { chained.Reject(failure); };
    // Success here does not resolve the chain: the promise that `next` returns does. The outer
    // Fail covers this promise, the inner one that second promise.
    Done(owner, [next = std::move(next), resolve, reject] {
        next().Done(Object::Process(), resolve).Fail(Object::Process(), reject);
    }).Fail(Object::Process(), reject);
    return chained;
}

}  // namespace Vorlen::inline Core
