/*
 * Keeps one promise of the player's platform account and shares it with all who ask, so that a
 * sign-in runs once and not for each caller. The choice stored on the device decides whether the
 * first request signs in or is refused. Linking starts a sign-in of its own, sends the account to
 * the server, and then settles on a stored choice or puts the earlier promise back. Unlinking
 * stores a refusal, signs out and asks for a restart.
 */
#include "services/SocialManager/SocialManager.h"

#include "core/Interfaces/ICommonUI.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "engine/base/Random.h"
#include "services/SocialManager/Authenticator.h"

namespace Vorlen::Platform {

VORLEN_COMPONENT(SocialManager);

namespace {

IPromise<AccountType, std::string> AccessDenied() {
    return Deferred<AccountType, std::string>::Rejected("Access to the platform account is denied");
}

}  // namespace

void SocialManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("defaultLinkState", defaultLinkState);
    fields.Add("resolveAccountIdTimeout", resolveAccountIdTimeout);
}

void SocialManager::Init(ICommonUI& ui, IServerAPIClient& server, ILocalCacheManager& localCache) {
    commonUI = &ui;
    serverAPI = &server;
    localCacheManager = &localCache;
}

void SocialManager::OnFocus(bool focused) {
    appIsFocused = focused;
    // Coming back gives a waiting sign-in its full time again. With 5 seconds allowed, a player
    // who leaves at second 2 and returns at second 62 has until second 67.
    if (focused) resolveAccountExpireTime = Time::Utc() + resolveAccountIdTimeout;
}

void SocialManager::Store(SocialLinkState state) {
    localCacheManager->Save(SocialLinkInfo{state}, true);
}

IPromise<AccountType, std::string> SocialManager::AccoundId() {
    // The promise is handed out again whether it is pending, resolved or rejected, so a failed
    // sign-in is not retried by asking again.
    if (accountIdDeferred) return accountIdDeferred;

    const auto stored = localCacheManager->TryLoad<SocialLinkInfo>();
    if (!stored) {
        OnFirstAuthAttempted.Raise();
        // Leaves a record behind, so that the next launch no longer counts as the first attempt.
        Store(SocialLinkState::NotSet);
    }
    // Only Denied refuses. A stored NotSet signs in just as Allowed does.
    if ((stored ? stored->nativeStoreLinkState : defaultLinkState) == SocialLinkState::Denied) {
        return accountIdDeferred = AccessDenied();
    }
    return accountIdDeferred = Authenticate();
}

std::string SocialManager::AccountProof() {
    return Authenticator::AccountProof();
}

IPromise<bool> SocialManager::GetCurrentLinkState() {
    const auto linked = Deferred<bool>::GetFromPool();
    // Asking for the state can itself start the sign-in. A refusal, a failure and a timeout all
    // come out as false, not as a rejection.
    AccoundId().Done(this, [linked] { linked.Resolve(true); }).Fail(this, [linked](const Failure&) {
        linked.Resolve(false);
    });
    return linked;
}

SocialManager::Account SocialManager::Authenticate() {
    const auto account = Account::GetFromPool();
    resolveAccountExpireTime = Time::Utc() + resolveAccountIdTimeout;
    // Lets listeners match a failure to the attempt that was announced with the same number.
    const int32_t attemptId = Random::Range(0, INT32_MAX);
    OnAuthAttempt.Raise(AccountType::Google, attemptId);

    Authenticator::Authenticate()
        .Done(this,
              [this, account](AccountType type, const std::string& id) {
                  // The sign-in may answer after TimeOut has rejected the account. Such a late
                  // success is ignored.
                  if (!account.IsPending()) return;
                  account.Resolve(type, id);
                  OnAuthenticatedSuccessfully.Raise(type);
              })
        .Fail(this, [this, account, attemptId](const Failure& failure) {
            OnAuthFailed.Raise(AccountType::Google, attemptId);
            if (account.IsPending()) account.Reject(failure);
        });
    StartRoutine(TimeOut(account));
    return account;
}

// Checks once a frame and gives up only when the app is focused and the time has run out. While
// the player is away, perhaps in the platform's own dialog, the wait goes on however long it
// takes.
Routine SocialManager::TimeOut(Account account) {
    while (account.IsPending() && !(appIsFocused && Time::Utc() > resolveAccountExpireTime)) co_await NextFrame();
    // The loop also ends when the sign-in has settled the account, and then there is nothing to
    // reject.
    if (!account.IsPending()) co_return;
    constexpr std::string_view reason = "user did not answer or social platform did not respond";
    Log::Error(reason);
    account.Reject(reason);
}

IPromise<> SocialManager::TryToTurnLinkOn(std::function<void()> restartAction) {
    // Without a sign-in service, as on a computer, there is no account to link: the player is told so.
    if (!Authenticator::HasService()) {
        Log::Info("[SocialManager] no account to link: this device has no sign-in service");
        commonUI->ShowMessage("#link_unavailable_header", "#link_unavailable_text");
        return Deferred<>::Rejected("This device has no sign-in service");
    }
    const auto linked = Deferred<>::GetFromPool();
    const auto fail = [linked](const Failure& failure) {
        Log::Error(failure.Message());
        linked.Reject(failure);
    };

    // Signed in is not yet linked: after a failure the account reads as it did before.
    const auto earlier = std::exchange(accountIdDeferred, Authenticate());
    linked.Fail(this, [this, earlier](const Failure&) { accountIdDeferred = earlier; });

    // A copy, because a failure puts the earlier promise back into accountIdDeferred, while the
    // steps below belong to this attempt.
    const auto signIn = accountIdDeferred;
    signIn
        .Done(this,
              [=, this](AccountType type, const std::string& id) {
                  serverAPI->LinkAccount(type, id)
                      .Done(this,
                            [=, this](const LinkAccountResult& result) {
                                OnLinkAnswered(type, result, linked, restartAction);
                            })
                      .Fail(this, fail);
              })
        .Fail(this, fail);
    return linked;
}

void SocialManager::OnLinkAnswered(AccountType type, const LinkAccountResult& result, const Deferred<>& linked,
                                   const std::function<void()>& restartAction) {
    if (result.success) {
        // An answer without a proof leaves the one already kept in place.
        if (!result.accountProof.empty()) Authenticator::KeepAccountProof(result.accountProof);
        Store(SocialLinkState::Allowed);
        commonUI->ShowMessage("#link_success_header", "#link_success_text");
        linked.Resolve();
    } else if (result.existingAccountName.empty()) {
        linked.Reject("The server did not link the account");
    } else {
        // The platform account already belongs to another game account, so the player chooses
        // between entering that one and staying here. The lambda copies its captures, since the
        // answer can come after this method has returned.
        commonUI->ShowEnterAnotherAccountQuestion(type, result.existingAccountName, result.existingAccountLevel)
            .Done(this, [=, this](bool enterIt) {
                Store(enterIt ? SocialLinkState::Allowed : SocialLinkState::Denied);
                if (enterIt) {
                    AskToRestart(restartAction);
                } else {
                    // Staying here refuses the platform account for the rest of the session too,
                    // not just in the stored choice. Since linked is then resolved, the earlier
                    // promise is not put back over this one.
                    accountIdDeferred = AccessDenied();
                }
                linked.Resolve();
            });
    }
}

IPromise<> SocialManager::TryToTurnLinkOff(std::function<void()> restartAction) {
    Store(SocialLinkState::Denied);
    Authenticator::SignOut();
    AskToRestart(restartAction);
    // Resolved at once, without waiting for the player to answer the restart message.
    return Deferred<>::Resolved();
}

void SocialManager::AskToRestart(const std::function<void()>& restartAction) {
    commonUI->ShowForceReloadGameMessage("#relogin_required_message", "#warning").Done(this, restartAction);
}

}  // namespace Vorlen::Platform
