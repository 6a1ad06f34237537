#pragma once

#include "ui/Windows/BaseWindow.h"

namespace Vorlen::UI {

/// The answer that a window owes its opener, as a member: `Answer<bool> answer{*this};`. Only the first one counts, and
/// when the window is hidden without one the promise is dropped unsettled.
template <class... T>
class Answer {
public:
    explicit Answer(BaseWindow& window) {
        window.OnWindowEvent.Add(&window, [this](WindowEventType event) {
            if (event == WindowEventType::OnHiding) deferred = {};
        });
    }
    Answer(const Answer&) = delete;

    /// The same one until it is settled or dropped.
    IPromise<T...> Promise() {
        if (!deferred) deferred = Deferred<T...>::GetFromPool();
        return deferred;
    }

    bool IsAwaited() const { return static_cast<bool>(deferred); }

    void Give(T... values) {
        if (deferred) std::exchange(deferred, {}).Resolve(std::move(values)...);
    }

    /// Rejects it, for a window that is dismissed.
    void Cancel(std::string_view reason = "The operation was canceled.") {
        if (deferred) std::exchange(deferred, {}).Reject(reason);
    }

private:
    Deferred<T...> deferred;
};

}  // namespace Vorlen::UI
