/*
 * Declares the component behind IProfileManager, through which other code reaches the player's
 * profile. Topics with a part of their own are handed to that part by an accessor, while identity,
 * level, resources, PvP summary and daily rewards are held here. Values that change are exposed as
 * stateful events, so a caller can read them and subscribe in one place. Server events feed the
 * private handlers, which write those values.
 */
#pragma once

#include <map>

#include "core/Interfaces/IProfileManager.h"
#include "data/SharedData/DTO/Inbox.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {
struct BattleTotalData;
}

namespace Vorlen::inline Core {
class IServerProfileAPI;
}

namespace Vorlen::Meta {

// Forward declarations are enough for the pointers below and spare users of this header the parts'
// own headers.
class ProfileAbilities;
class ProfileLootBoxes;
class ProfileUnits;

/// The root of the profile: makes its ten parts, follows the login, and holds what they share.
class ProfileManager final : public Component, public IProfileManager {
public:
    // Lives in the device's cache. CountVictory() loads it when first needed and saves it after
    // each counted win.
    struct LocalPlayerStats {
        static constexpr std::string_view TypeName = "Vorlen.ProfileManager.ProfileManager+LocalPlayerStats";

        int32_t battlesWon = 0;

        void Describe(Fields& fields) { fields.Add("battlesWon", battlesWon); }
    };

    void Init(IBundlesManager& bundles, ILocalCacheManager& localCache, INotificationBus& notificationBus,
              IServerAPIClient& serverClient, IConfigManager& config, IMobileNotifications& notifications) override;
    // Turns true in FinishLogin() and is not set back, not even when another player logs in.
    bool IsLoaded() const override { return isLoaded; }

    IProfileBattle& Battle() override { return *profileBattle; }
    // This and the next two are defined in the source file, because turning a concrete part into
    // its interface needs the full class. The parts held as interface pointers can be returned
    // inline.
    IProfileUnits& Units() override;
    IProfileLootBoxes& LootBoxes() override;
    IProfileAbilities& Abilities() override;
    IProfileBuildings& Buildings() override { return *profileBuildings; }
    IProfileQuests& Quests() override { return *profileQuests; }
    IProfileCampaign& Campaign() override { return *profileCampaign; }
    IProfileDailyBattles& DailyBattles() override { return *dailyBattles; }
    IProfileShop& Shop() override { return *profileShop; }
    IProfileInbox& Inbox() override { return *profileInbox; }

    // Returned by mutable reference so callers can subscribe; the values themselves are meant to
    // follow the server's updates.
    IStatefulEvent<Data::PlayerInfo>& PlayerInfo() override { return playerInfo; }
    IPromise<> SetPlayerName(const std::string& newName) override;
    IPromise<> SetPlayerAvatar(const std::string& newAvatarId) override;
    LinkToRace GetActiveRace() const override;
    PlayerArmy GetPlayerArmy() const override;

    IStatefulEvent<uint32_t>& PlayerLevel() override { return playerLevel; }
    IStatefulEvent<uint32_t>& PlayerExperience() override { return playerExperience; }
    bool CanUpUserLevel() const override;
    IPromise<std::vector<Drop>> UpUserLevel() override;

    // The reference stays valid for the life of the manager: entries of a std::map do not move
    // when others are added, and none are erased.
    IStatefulEvent<uint32_t>& GetResource(const LinkToResource& linkToResource) override;
    bool HasEnoughResource(const LinkToResource& linkToResource, int32_t valueToWithdraw) override;

    IStatefulEvent<PvPInfoSummary>& PvPSummary() override { return pvpSummary; }
    PvpPlayer GetInfoAsPvpPlayer() const override;
    IPromise<UserLadderState> GetLadderInfo() override;
    IPromise<std::vector<Drop>> GetPvPSeasonReward() override;
    PvpSeasonTimes GetPvpSeasonTimes() const override;

    const Data::DailyRewardsInfo& DailyRewardsInfo() const override { return dailyRewardsInfo; }
    IPromise<std::vector<Drop>> ClaimDailyRewards() override;

    void SetPlayerProgressChallenge(const LinkToChallenge& link) override;
    IPromise<LinkToChallenge> GetPlayerProgressChallenge() const override;
    MainMenuTransitionsState GetMainMenuTransitionsState() const override;
    void SetMainMenuTransitionsState(MainMenuTransition triedTransition) override;

    bool ReadyToRateGame() const override { return readyToRateGame; }
    void RateGame(const RateUsResult& result) override;

private:
    // Defined in the source file, which is enough because Init() there is its sole user.
    template <class Part, class... Services>
    Part* InitPart(Services&... services);
    void Subscribe();

    void RememberPlayer(const Data::PlayerInfo& player);
    void ForgetLastPlayer();
    void ClearOwnedEntities();
    void FinishLogin(const Data::PlayerInfo& player);

    void UpdateIdentity(std::string Data::PlayerInfo::*field, const std::string& value,
                        const Event<std::string>& onChanged);
    void UpdateResource(const LinkToResource& link, uint32_t newValue);
    void OnDailyRewardsInfoUpdated(const Data::DailyRewardsInfo& info);
    void CountVictory(const BattleTotalData& battle);

    // Services borrowed from the caller of Init(); they must outlive the manager.
    IBundlesManager* bundlesManager = nullptr;
    ILocalCacheManager* localCacheManager = nullptr;
    IServerProfileAPI* serverAPI = nullptr;
    IConfigManager* configManager = nullptr;
    IMobileNotifications* mobileNotifications = nullptr;

    // The parts are components of the same game object, which this class only points to. They are
    // null until Init() has made them.
    IProfileBattle* profileBattle = nullptr;
    // These three keep their concrete types because the manager calls methods on them, such as
    // ClearSlots(), that it does not reach through the interfaces.
    ProfileUnits* profileUnits = nullptr;
    ProfileLootBoxes* profileLootBoxes = nullptr;
    ProfileAbilities* profileAbilities = nullptr;
    IProfileBuildings* profileBuildings = nullptr;
    IProfileQuests* profileQuests = nullptr;
    IProfileCampaign* profileCampaign = nullptr;
    IProfileDailyBattles* dailyBattles = nullptr;
    IProfileShop* profileShop = nullptr;
    IProfileInbox* profileInbox = nullptr;

    bool isLoaded = false;
    // Raised by CountVictory(), and lowered by RateGame() or a change of player.
    bool readyToRateGame = false;
    // Starts at 1, so a level read before the first server update is not zero.
    StatefulEventInt<uint32_t> playerLevel{1};
    StatefulEventInt<uint32_t> playerExperience;
    StatefulEventInt<Data::PlayerInfo> playerInfo;
    StatefulEventInt<PvPInfoSummary> pvpSummary;
    std::map<LinkToResource, StatefulEventInt<uint32_t>> resources;
    Data::DailyRewardsInfo dailyRewardsInfo;
    // Empty means not yet read from the cache, which differs from a loaded record with no wins.
    std::optional<LocalPlayerStats> localStats;
};

}  // namespace Vorlen::Meta
