#pragma once

#include "core/Promises/IPromise.h"
#include "core/StatefulEvent/StatefulEvent.h"
#include "data/SharedData/DTO/Drop.h"
#include "data/SharedData/DTO/PlayerArmy.h"
#include "data/SharedData/DTO/PvpPlayer.h"
#include "data/SharedData/DeviceState.h"
#include "data/SharedData/MetaEnums.h"
#include "data/SharedData/PlayerInfo.h"
#include "data/SharedData/PlayerProgress.h"
#include "data/SharedData/UserLadderState.h"

namespace Vorlen::inline Core {

class IBundlesManager;
class IConfigManager;
class ILocalCacheManager;
class IMobileNotifications;
class INotificationBus;
class IProfileAbilities;
class IProfileBattle;
class IProfileBuildings;
class IProfileCampaign;
class IProfileDailyBattles;
class IProfileInbox;
class IProfileLootBoxes;
class IProfileQuests;
class IProfileShop;
class IProfileUnits;
class IServerAPIClient;

/// In server time.
struct PvpSeasonTimes {
    uint64_t currentSeasonEndTime = 0;
    uint64_t nextSeasonStartTime = 0;
};

/// The client's mirror of the player's profile. The drops that a request yields are for display only: new amounts
/// arrive as changes that the server pushes.
class IProfileManager {
public:
    /// A login has brought another player than the one stored on this device. Nothing of it is applied yet.
    Event<> OnLocalUserChanged;
    /// After every login.
    Event<Data::PlayerInfo> OnProfileLoaded;
    Event<uint32_t> OnUserLeveledUp;
    /// These two come before `PlayerInfo` changes.
    Event<std::string> OnUserNameChanged;
    Event<std::string> OnUserAvatarChanged;
    Event<RateUsResult> OnGameRated;

    virtual ~IProfileManager() = default;

    virtual void Init(IBundlesManager& bundlesManager, ILocalCacheManager& localCacheManager,
                      INotificationBus& notificationBus, IServerAPIClient& serverAPI, IConfigManager& configManager,
                      IMobileNotifications& mobileNotifications) = 0;
    /// From the first login on.
    virtual bool IsLoaded() const = 0;

    virtual IProfileBattle& Battle() = 0;
    virtual IProfileUnits& Units() = 0;
    virtual IProfileLootBoxes& LootBoxes() = 0;
    virtual IProfileAbilities& Abilities() = 0;
    virtual IProfileBuildings& Buildings() = 0;
    virtual IProfileQuests& Quests() = 0;
    virtual IProfileCampaign& Campaign() = 0;
    virtual IProfileDailyBattles& DailyBattles() = 0;
    virtual IProfileShop& Shop() = 0;
    virtual IProfileInbox& Inbox() = 0;

    virtual IStatefulEvent<Data::PlayerInfo>& PlayerInfo() = 0;
    virtual IPromise<> SetPlayerName(const std::string& newName) = 0;
    virtual IPromise<> SetPlayerAvatar(const std::string& newAvatarId) = 0;
    virtual LinkToRace GetActiveRace() const = 0;
    virtual PlayerArmy GetPlayerArmy() const = 0;

    virtual IStatefulEvent<uint32_t>& PlayerLevel() = 0;
    virtual IStatefulEvent<uint32_t>& PlayerExperience() = 0;
    virtual bool CanUpUserLevel() const = 0;
    virtual IPromise<std::vector<Drop>> UpUserLevel() = 0;

    /// The same value for as long as the profile lives; 0 until the server reports an amount.
    virtual IStatefulEvent<uint32_t>& GetResource(const LinkToResource& linkToResource) = 0;
    virtual bool HasEnoughResource(const LinkToResource& linkToResource, int32_t valueToWithdraw) = 0;

    virtual IStatefulEvent<PvPInfoSummary>& PvPSummary() = 0;
    virtual PvpPlayer GetInfoAsPvpPlayer() const = 0;
    virtual IPromise<UserLadderState> GetLadderInfo() = 0;
    virtual IPromise<std::vector<Drop>> GetPvPSeasonReward() = 0;
    virtual PvpSeasonTimes GetPvpSeasonTimes() const = 0;

    /// `canClaim` is as of the server's last report; it does not change at midnight.
    virtual const Data::DailyRewardsInfo& DailyRewardsInfo() const = 0;
    virtual IPromise<std::vector<Drop>> ClaimDailyRewards() = 0;

    /// These four are kept on the device only.
    virtual void SetPlayerProgressChallenge(const LinkToChallenge& link) = 0;
    virtual IPromise<LinkToChallenge> GetPlayerProgressChallenge() const = 0;
    virtual MainMenuTransitionsState GetMainMenuTransitionsState() const = 0;
    virtual void SetMainMenuTransitionsState(MainMenuTransition triedTransition) = 0;

    virtual bool ReadyToRateGame() const = 0;
    virtual void RateGame(const RateUsResult& result) = 0;
};

}  // namespace Vorlen::inline Core
