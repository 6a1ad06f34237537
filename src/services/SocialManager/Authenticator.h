#pragma once

#include <functional>

#include "core/Promises/IPromise.h"
#include "data/SharedData/MetaEnums.h"

namespace Vorlen::Platform {

/// The platform's sign-in to its game services.
class ISignInService {
public:
    using Answer = std::function<void(bool success, const std::string& error)>;

    virtual ~ISignInService() = default;

    virtual void Activate(bool debugLog) = 0;
    /// Nothing while nobody is signed in.
    virtual std::optional<std::string> LocalUserId() const = 0;
    /// May ask the player. Answers once, on the main thread.
    virtual void SignIn(Answer answer) = 0;
    virtual void SignOut() = 0;

    /// What shows the game's server that the signed-in user is who the id says. A platform that proves its accounts
    /// to the server itself gives its own proof, and another the one that the server issued when it linked them.
    virtual std::string AccountProof() const = 0;
    /// Of the signed-in user.
    virtual void KeepAccountProof(const std::string& proof) = 0;
};

namespace Authenticator {

/// A desktop has none, and every sign-in fails at once.
void SetService(std::shared_ptr<ISignInService> service);
bool HasService();

IPromise<AccountType, std::string> Authenticate();
void SignOut();
/// Empty without a sign-in service.
std::string AccountProof();
void KeepAccountProof(const std::string& proof);

}  // namespace Authenticator

}  // namespace Vorlen::Platform
