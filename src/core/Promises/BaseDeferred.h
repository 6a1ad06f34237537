#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "core/Promises/Failure.h"
#include "engine/base/Enum.h"
#include "engine/base/Object.h"

namespace Vorlen::inline Core {

class DeferredPool;

/// The state that a deferred and its promises share. It returns to its pool when the last of them lets go, on any
/// thread; everything else happens on one thread at a time.
class BaseDeferred {
public:
    VORLEN_NESTED_ENUM(States, int32_t, Pending, Resolved, Rejected);

    enum class RunOn { Done, Fail, Always };

    struct Callback {
        virtual ~Callback() = default;
        virtual void Run(const BaseDeferred& settled) = 0;

        Watch owner;
    };

    /// A counted reference.
    class Reference {
    public:
        Reference() = default;
        explicit Reference(BaseDeferred* target);
        Reference(const Reference& other) : Reference(other.target) {}
        Reference(Reference&& other) noexcept : target(std::exchange(other.target, nullptr)) {}
        Reference& operator=(Reference other) noexcept;
        ~Reference();

        explicit operator bool() const { return target != nullptr; }
        /// Throws when empty.
        BaseDeferred& operator*() const;
        BaseDeferred* operator->() const { return &**this; }

    private:
        BaseDeferred* target = nullptr;
    };

    BaseDeferred();
    virtual ~BaseDeferred();

    States CurrentState() const { return currentState; }
    const Failure& RejectReason() const { return rejectReason; }

    /// Takes the callback over: stores it, runs it at once or drops it.
    void Add(RunOn outcome, const Object* owner, Callback* callback);

    /// Throws `std::logic_error` once settled.
    void RequirePending() const;
    void Resolve();
    void Reject(Failure failure);

protected:
    virtual void Reset();

private:
    friend class DeferredPool;

    using Callbacks = std::vector<std::shared_ptr<Callback>>;

    void Settle(States outcome, const Callbacks& callbacks);
    void ClearCallbacks();
    void Recycle();

    States currentState = States::Pending;
    Callbacks doneCallbacks;
    Callbacks failCallbacks;
    Failure rejectReason;

    std::atomic<int32_t> holders = 0;
    DeferredPool* pool = nullptr;
    BaseDeferred* nextToRecycle = nullptr;
};

template <class... T>
class DeferredState final : public BaseDeferred {
public:
    std::optional<std::tuple<T...>> results;

private:
    void Reset() override {
        BaseDeferred::Reset();
        results.reset();
    }
};

}  // namespace Vorlen::inline Core
