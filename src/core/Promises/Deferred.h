#pragma once

#include "core/Promises/DeferredPool.h"
#include "core/Promises/IPromise.h"
#include "engine/base/Format.h"

namespace Vorlen::inline Core {

/// What every `Deferred` offers, whatever its results.
class DeferredOperations {
public:
    /// Resolves when all have; the first failure rejects it.
    static IPromise<> All(const std::vector<IPromise<>>& promises);
    /// Resolves with the first success; fails only when all have failed.
    static IPromise<> Race(const std::vector<IPromise<>>& promises);
    /// Starts each step when the one before has resolved.
    static IPromise<> Sequence(const Object* owner, const std::vector<std::function<IPromise<>()>>& steps);

    /// A reason that can't be formatted is logged, and used as it stands.
    template <class... Args>
    static Failure GenerateException(std::string_view reason, const Args&... arguments) {
        return FormatFailure(reason, std::array<std::string, sizeof...(Args)>{ToText(arguments)...});
    }

private:
    static Failure FormatFailure(std::string_view reason, std::span<const std::string> arguments);
};

/// The settable side of a promise; empty unless it comes from `GetFromPool`. Settling it twice throws.
template <class... T>
class Deferred : public IPromise<T...>, public DeferredOperations {
public:
    static Deferred GetFromPool() {
        Deferred deferred;
        deferred.state = Pool().Take();
        return deferred;
    }

    static IPromise<T...> Resolved(T... results) { return GetFromPool().Resolve(std::move(results)...); }
    static IPromise<T...> Rejected(const auto&... reason) { return GetFromPool().Reject(reason...); }

    static int32_t PoolCapacity() { return Pool().Capacity(); }
    static int32_t CreatedCount() { return Pool().CreatedCount(); }
    static void SetCreatedCount(int32_t count) { Pool().SetCreatedCount(count); }

    IPromise<T...> Resolve(T... results) const {
        IPromise<T...> self = *this;  // A callback may overwrite this handle.
        auto& target = static_cast<DeferredState<T...>&>(*this->state);
        // Only a deferred without results names the state it is already in.
        if constexpr (sizeof...(T) > 0) {
            target.RequirePending();
            target.results.emplace(std::move(results)...);
        }
        target.Resolve();
        return self;
    }

    IPromise<T...> Reject(const Failure& failure) const {
        IPromise<T...> self = *this;
        this->state->Reject(failure);
        return self;
    }

    IPromise<T...> Reject(std::string_view reason, const auto&... arguments) const {
        return Reject(GenerateException(reason, arguments...));
    }

private:
    static DeferredPool& Pool() { return DeferredPool::Of<T...>(); }
};

}  // namespace Vorlen::inline Core
