#pragma once

#include "core/Promises/Deferred.h"

namespace Vorlen::UI {

/// Runs steps one after another. A step may append more. A failure, or an exception, rejects the steps that are waiting
/// behind it; those appended later run again.
class StepChain final : public Object {
public:
    /// The promise follows the one that the step returns.
    IPromise<> Append(std::function<IPromise<>()> step);

    /// Settles with the last step.
    IPromise<> End() const { return tail.IsRejected() ? Deferred<>::Resolved() : tail; }

private:
    IPromise<> tail = Deferred<>::Resolved();
};

}  // namespace Vorlen::UI
