/*
 * Combines promises by hanging callbacks on them that settle a pooled deferred. These hold copies
 * of its handle and a shared count, so they can run after the call returns, or during it for
 * inputs already settled. Sequence links its steps with Then instead.
 */
#include "core/Promises/Deferred.h"

#include <stdexcept>

#include "engine/base/Log.h"

namespace Vorlen::inline Core {

IPromise<> DeferredOperations::All(const std::vector<IPromise<>>& promises) {
    const auto all = Deferred<>::GetFromPool();
    if (promises.empty()) return all.Resolve();

    // For three promises, successes take the count 3, 2, 1, 0, and the last one resolves.
    const auto unresolved = std::make_shared<size_t>(promises.size());
    for (const IPromise<>& promise : promises) {
        promise.Done(Object::Process(), [all, unresolved] {
            if (--*unresolved == 0 && all.IsPending()) all.Resolve();
        });
        // A second failure finds the deferred settled and is dropped, as settling it again would
        // throw.
        promise.Fail(Object::Process(), [all](const Failure& failure) {
            if (all.IsPending()) all.Reject(failure);
        });
    }
    return all;
}

IPromise<> DeferredOperations::Race(const std::vector<IPromise<>>& promises) {
    const auto race = Deferred<>::GetFromPool();
    if (promises.empty()) return race.Reject("Deferred.Race called with empty array - no winner");

    // Failures lower this one: of two, the first leaves 1 and the second rejects.
    const auto running = std::make_shared<size_t>(promises.size());
    for (const IPromise<>& promise : promises) {
        promise.Done(Object::Process(), [race] {
            if (race.IsPending()) race.Resolve();
        });
        promise.Fail(Object::Process(), [race, running](const Failure& failure) {
            if (--*running == 0 && race.IsPending()) race.Reject(failure);
        });
    }
    return race;
}

IPromise<> DeferredOperations::Sequence(const Object* owner, const std::vector<std::function<IPromise<>()>>& steps) {
    IPromise<> last = Deferred<>::Resolved();
    // The steps are linked up front; an empty list gives a resolved promise.
    for (const auto& step : steps) last = last.Then(owner, step);
    return last;
}

Failure DeferredOperations::FormatFailure(std::string_view reason, std::span<const std::string> arguments) {
    const auto text = TryFormatTexts(reason, arguments);
    if (!text) Log::Error("Can't format the reason: {0}", reason);
    return std::runtime_error(text.value_or(std::string(reason)));
}

}  // namespace Vorlen::inline Core
