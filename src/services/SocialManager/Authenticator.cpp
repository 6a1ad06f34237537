/*
 * Turns the platform's callback-based sign-in into promises, over one service and one activation
 * flag that all the functions here share. SetService has to come first: without a service a
 * sign-in is rejected, and signing out or keeping a proof does nothing. The service is activated
 * by the first Authenticate or SignOut, not when it is set.
 */
#include "services/SocialManager/Authenticator.h"

#include "core/Promises/Deferred.h"
#include "core/Services.h"
#include "data/SharedData/Config/BuildConfig.h"
#include "engine/base/Log.h"

namespace Vorlen::Platform {

namespace {

std::shared_ptr<ISignInService> signInService;
bool signInActivated = false;

// Uses the service unchecked, so callers make sure first that there is one.
void ActivateIfNeeded() {
    if (!std::exchange(signInActivated, true)) signInService->Activate(Services::BuildConfig().deploy.developmentBuild);
}

}  // namespace

void Authenticator::SetService(std::shared_ptr<ISignInService> service) {
    signInService = std::move(service);
    // A newly set service has yet to be activated, even if the one before it was.
    signInActivated = false;
}

bool Authenticator::HasService() {
    return signInService != nullptr;
}

IPromise<AccountType, std::string> Authenticator::Authenticate() {
    const auto account = Deferred<AccountType, std::string>::GetFromPool();
    if (!signInService) {
        Log::Info("[Authenticator] this device has no sign-in service");
        return account.Reject("This device has no sign-in service");
    }

    // The account's id is a credential, and stays out of the log.
    account
        .Done(Object::Process(),
              [] { Log::Info("[Authenticator] success: type={0} id={1}", AccountType::Google, "***"); })
        .Fail(Object::Process(),
              [](const Failure& failure) { Log::Error("[Authenticator] failed: {0}", failure.Message()); });

    const auto answer = [account](bool success, const std::string& error) {
        if (success) {
            account.Resolve(AccountType::Google, signInService->LocalUserId().value_or(""));
        } else {
            account.Reject(Failure(std::runtime_error(error)));
        }
    };
    try {
        ActivateIfNeeded();
        // A user who is already signed in is answered at once, without going through SignIn.
        signInService->LocalUserId() ? answer(true, "") : signInService->SignIn(answer);
    } catch (...) {
        // What the service throws while starting reaches the caller as a rejection, like a sign-in
        // that fails.
        account.Reject(Failure(std::current_exception()));
    }
    return account;
}

std::string Authenticator::AccountProof() {
    return signInService ? signInService->AccountProof() : "";
}

void Authenticator::KeepAccountProof(const std::string& proof) {
    if (signInService) signInService->KeepAccountProof(proof);
}

void Authenticator::SignOut() {
    if (!signInService) return;
    ActivateIfNeeded();
    if (signInService->LocalUserId()) signInService->SignOut();
}

}  // namespace Vorlen::Platform
