#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Promises/IPromise.h"
#include "data/SharedData/MetaEnums.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

class ICommonUI;
class ILocalCacheManager;
class IServerAPIClient;

/// Signs in to the platform's account and links it to the player.
class ISocialManager {
public:
    virtual ~ISocialManager() = default;

    /// At the first sign-in ever on this device.
    Event<> OnFirstAuthAttempted;
    /// These two give the attempt's id.
    Event<AccountType, int32_t> OnAuthAttempt;
    Event<AccountType, int32_t> OnAuthFailed;
    Event<AccountType> OnAuthenticatedSuccessfully;

    virtual void Init(ICommonUI& commonUI, IServerAPIClient& serverAPI, ILocalCacheManager& localCacheManager) = 0;

    /// Asked once and kept; rejected while linking is turned off.
    virtual IPromise<AccountType, std::string> AccoundId() = 0;
    /// What shows the server that the account is the player's; empty when there is nothing to show.
    virtual std::string AccountProof() = 0;
    virtual IPromise<bool> GetCurrentLinkState() = 0;
    virtual IPromise<> TryToTurnLinkOn(std::function<void()> restartAction) = 0;
    virtual IPromise<> TryToTurnLinkOff(std::function<void()> restartAction) = 0;
};

}  // namespace Vorlen::inline Core
