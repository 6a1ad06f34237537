#include "ui/Helpers/StepChain.h"

#include <utility>

#include "engine/base/Log.h"

namespace Vorlen::UI {

namespace {

IPromise<> Start(const std::function<IPromise<>()>& step) {
    try {
        return step();
    } catch (...) {
        Log::Exception(std::current_exception());
        return Deferred<>::Rejected(Failure(std::current_exception()));
    }
}

}  // namespace

IPromise<> StepChain::Append(std::function<IPromise<>()> step) {
    const auto finished = Deferred<>::GetFromPool();
    const auto reject = [finished](const Failure& failure) { finished.Reject(failure); };
    const IPromise<> before = End();
    // The new end is in place before the step starts, since the step may append more.
    tail = finished;
    before.Fail(this, reject).Done(this, [this, step = std::move(step), finished, reject] {
        Start(step).Done(this, [finished] { finished.Resolve(); }).Fail(this, reject);
    });
    return finished;
}

}  // namespace Vorlen::UI
