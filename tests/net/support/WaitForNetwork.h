#pragma once

#include <functional>

#include "core/Promises/IPromise.h"

namespace Vorlen::Testing {

/// Runs frames until `condition` holds, with the manual clock standing still, so that no time-out can win a race with
/// the real network. Throws when a minute of real time passes first.
void WaitForNetwork(const std::function<bool()>& condition);

/// For a fixture to derive from. Both wait for the promise.
struct NetworkOutcomes {
    /// The failure's message, or an empty text when it resolves.
    static std::string FailureOf(const IPromise<>& promise);

    /// Throws the failure.
    template <class T>
    static T ResultOf(const IPromise<T>& promise) {
        if (const std::string failure = FailureOf(promise); !failure.empty()) throw std::runtime_error(failure);
        T result{};
        promise.Done(Object::Process(), [&](const T& value) { result = value; });
        return result;
    }
};

}  // namespace Vorlen::Testing
