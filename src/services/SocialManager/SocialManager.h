/*
 * Declares the component that stands between the game, the platform's sign-in and the server's
 * account linking. Its state is one shared account promise and the deadline of the sign-in behind
 * it; the player's choice lives in the local cache.
 */
#pragma once

#include "core/Interfaces/ISocialManager.h"
#include "core/Promises/Deferred.h"
#include "data/SharedData/DTO/LinkAccountResult.h"
#include "engine/scene/Component.h"

namespace Vorlen::Platform {

/// Signs in to the platform's account, and links it to the player's on the server.
class SocialManager final : public Component, public ISocialManager {
public:
    VORLEN_NESTED_ENUM(SocialLinkState, int32_t, Allowed, Denied, NotSet);

    /// The player's choice, kept on the device.
    struct SocialLinkInfo {
        static constexpr std::string_view TypeName = "Vorlen.SocialManager.SocialManager+SocialLinkInfo";

        SocialLinkState nativeStoreLinkState = SocialLinkState::NotSet;

        void Describe(Fields& fields) { fields.Add("nativeStoreLinkState", nativeStoreLinkState); }
    };

    void Describe(Fields& fields) override;

    // Has to come before the other calls, which use these three services without checking them.
    void Init(ICommonUI& ui, IServerAPIClient& server, ILocalCacheManager& localCache) override;
    IPromise<AccountType, std::string> AccoundId() override;
    std::string AccountProof() override;
    IPromise<bool> GetCurrentLinkState() override;
    IPromise<> TryToTurnLinkOn(std::function<void()> restartAction) override;
    IPromise<> TryToTurnLinkOff(std::function<void()> restartAction) override;

private:
    using Account = Deferred<AccountType, std::string>;

    void OnFocus(bool focused) override;

    // Starts a new attempt and leaves accountIdDeferred alone; the caller stores the result there.
    Account Authenticate();
    // Takes the account by value, so that the routine holds its own copy across frames.
    Routine TimeOut(Account account);
    void OnLinkAnswered(AccountType type, const LinkAccountResult& result, const Deferred<>& linked,
                        const std::function<void()>& restartAction);
    void AskToRestart(const std::function<void()>& restartAction);
    void Store(SocialLinkState state);

    // Counts only while no choice has been stored on the device.
    SocialLinkState defaultLinkState = SocialLinkState::Allowed;
    float resolveAccountIdTimeout = 5;  ///< Seconds in the foreground.

    Handle<ICommonUI> commonUI;
    Handle<IServerAPIClient> serverAPI;
    Handle<ILocalCacheManager> localCacheManager;
    // Empty until the account is first asked for or linked.
    IPromise<AccountType, std::string> accountIdDeferred;
    bool appIsFocused = false;
    // In seconds of Time::Utc(). It is set when a sign-in starts and moved on each time focus
    // returns.
    double resolveAccountExpireTime = 0;
};

}  // namespace Vorlen::Platform
