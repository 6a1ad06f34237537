/*
 * Behaves like a device without a social account: the id is refused, and the link is reported as
 * off.
 */
#pragma once

#include "core/Interfaces/ISocialManager.h"
#include "core/Promises/Deferred.h"
#include "engine/scene/Component.h"

namespace Vorlen::App {

/// Has no account to sign in to.
class NullSocialManager : public Component, public ISocialManager {
public:
    void Init(ICommonUI&, IServerAPIClient&, ILocalCacheManager&) override {}
    // Rejected and not left pending, so that a waiting caller reaches its failure path at once.
    IPromise<AccountType, std::string> AccoundId() override {
        return Deferred<AccountType, std::string>::Rejected("There is no account");
    }
    IPromise<bool> GetCurrentLinkState() override { return Deferred<bool>::Resolved(false); }
    // The callback is dropped uncalled, and GetCurrentLinkState still answers false afterwards.
    IPromise<> TryToTurnLinkOn(std::function<void()>) override { return Deferred<>::Resolved(); }
    IPromise<> TryToTurnLinkOff(std::function<void()>) override { return Deferred<>::Resolved(); }
};

}  // namespace Vorlen::App
