#pragma once

#include <deque>
#include <set>
#include <tuple>

#include "core/Interfaces/IProfileUnits.h"
#include "data/SharedData/DTO/PublicProfile.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {
struct GameSettingsPlayer;
}

namespace Vorlen::inline Core {
class IBundlesManager;
class IConfigManager;
class ILocalCacheManager;
class INotificationBus;
class IProfileManager;
class IServerProfileAPI;
}  // namespace Vorlen::inline Core

namespace Vorlen::Meta {

/// Mirrors the player's units, and keeps the badges for their upgrades.
class ProfileUnits final : public Component, public IProfileUnits {
public:
    struct AlreadySeenUnits {
        static constexpr std::string_view TypeName = "Vorlen.ProfileManager.ProfileUnits+AlreadySeenUnits";

        std::vector<LinkToUnit> units;
        std::vector<LinkToUnit> gorlasses;
        std::vector<LinkToUnit> unitsSeenInLootboxes;

        void Describe(Fields& fields);
    };

    void Init(IProfileManager& profile, IServerProfileAPI& server, IConfigManager& config, IBundlesManager& bundles,
              ILocalCacheManager& localCache, INotificationBus& bus);
    void Clear() {
        units.clear();
        unitsInOrder = true;
    }
    void RefreshNotifications();
    int64_t GetBestRatingForCurrentRace() const;

    std::vector<UnitState> GetAvailableGorlasses() const override { return GetOwned(true); }
    std::vector<UnitState> GetAvailableUnits() const override { return GetOwned(false); }
    UnitState GetUnitStateForLink(const LinkToUnit& unitLink) const override;
    UnitStatesWrapper GetStatesWrapper() const override { return UnitStatesWrapper(units); }

    std::vector<UnitFamilyAssembly> GetFamilies() const override;
    std::vector<UnitState> GetAllUnitsOfCurrentRace(bool gorlassesOnly) const override;
    std::shared_ptr<const UnitFamily> GetFamilyForUnit(const LinkToUnit& unit) const override;
    UnitAvailability GetUnitAvailability(const LinkToUnit& linkToUnit) const override;

    IPromise<> UnitLevelUp(const LinkToUnit& linkToUnit) override;
    bool HasReachedMaxLevel(const LinkToUnit& linkToUnit) const override;
    Cost GetUnitDustConversionRate(const LinkToUnit& linkToUnit) const override;

    IPromise<UnitState> UnlockNextTier(const LinkToUnit& linkToUnit) override;
    bool IsMaxTierReached(const LinkToUnit& linkToUnit) const override;
    Cost GetNextTierUnlockCost(const LinkToUnit& linkToUnit) const override;
    LinkToUnit GetNextTierUnit(const LinkToUnit& linkToUnit) const override;

    std::optional<LinkToUnit> TryGetPendingUnitPresentation() const override;
    void FinishUnitPresentation() override;

    bool HasUnseenUnits() override;
    bool HasUnseenGorlasses() override;
    bool HasSeenUnit(const LinkToUnit& unit) override;
    bool HasSeenGorlass(const LinkToUnit& gorlass) override;
    bool HasSeenUnitInsideLootbox(const LinkToUnit& unit) override;
    void RegisterUnitAsSeen(const LinkToUnit& unit) override;
    void RegisterGorlassAsSeen(const LinkToUnit& gorlass) override;
    void RegisterUnitAsSeenInsideLootbox(const LinkToUnit& unit) override;

private:
    void ForgetLastPlayer();
    void FinishLogin();
    void FetchPublicProfile();

    void UpdateUnit(const UnitState& state);
    /// A unit outside the families is looked up until it turns out to be missing; then it is logged, once, and known.
    bool IsInContent(const LinkToUnit& unit);
    void UnlockFamilyOf(const LinkToUnit& unit);
    void ReplaceTier(const LinkToUnit& oldUnit, const UnitState& newTier);
    /// The order of the list: display order, then id as a reader sorts, then id.
    using Rank = std::tuple<int32_t, std::string, std::string>;
    Rank RankOf(const LinkToUnit& link) const;
    bool CompareUnits(const UnitState& a, const UnitState& b) const;

    const UnitState* FindOwned(const LinkToUnit& unit) const;
    UnitState* FindOwned(const LinkToUnit& unit);
    std::vector<UnitState> GetOwned(bool gorlasses) const;
    LinkToUnitFamily GetFamilyLinkForUnit(const LinkToUnit& unit) const;
    bool CanUnitLevelUp(const UnitState& state) const;
    bool CanUnitUpgradeTier(const LinkToUnit& unit) const;

    AlreadySeenUnits& GetAlreadySeenUnits();
    AlreadySeenUnits CreateDefaultSeenUnits() const;
    void AddToSeen(std::vector<LinkToUnit> AlreadySeenUnits::*list, const LinkToUnit& unit);

    IProfileManager* profileManager = nullptr;
    IServerProfileAPI* serverAPI = nullptr;
    IConfigManager* configManager = nullptr;
    IBundlesManager* bundlesManager = nullptr;
    ILocalCacheManager* localCacheManager = nullptr;
    INotificationBus* notificationBus = nullptr;
    std::shared_ptr<const GameSettingsPlayer> playerSettings;

    std::vector<UnitState> units;
    /// False while a new tier stands in its old tier's place.
    bool unitsInOrder = true;
    std::vector<LinkToUnitFamily> unlockedFamilies;
    std::deque<LinkToUnit> pendingUnitPresentation;
    std::optional<AlreadySeenUnits> cachedAlreadySeenUnits;
    std::optional<PublicProfile> playerProfile;
    /// The units of a player's first login in this run are no news: they are not presented, nor badged as unseen.
    bool awaitingFirstLogin = true;
    /// The ids of the units that the content lacks, for this run.
    std::set<std::string> missingUnits;
};

}  // namespace Vorlen::Meta
