/*
 * Answers the client's questions about the player's social account at once, from two fields that a
 * test may set. The link state is worked out from account on each call, so replacing that promise
 * changes both answers together.
 */
#pragma once

#include "core/Interfaces/ISocialManager.h"
#include "core/Promises/Deferred.h"

namespace Vorlen::Testing {

/// Has no linked account, unless the test gives it one.
class FakeSocialManager final : public ISocialManager {
public:
    IPromise<AccountType, std::string> account = Deferred<AccountType, std::string>::Rejected("no account");
    std::string proof;

    void Init(ICommonUI&, IServerAPIClient&, ILocalCacheManager&) override {}
    IPromise<AccountType, std::string> AccoundId() override { return account; }
    std::string AccountProof() override { return proof; }
    IPromise<bool> GetCurrentLinkState() override { return Deferred<bool>::Resolved(account.IsResolved()); }
    // Neither switch calls the function it is given or changes account.
    IPromise<> TryToTurnLinkOn(std::function<void()>) override { return Deferred<>::Resolved(); }
    IPromise<> TryToTurnLinkOff(std::function<void()>) override { return Deferred<>::Resolved(); }
};

}  // namespace Vorlen::Testing
