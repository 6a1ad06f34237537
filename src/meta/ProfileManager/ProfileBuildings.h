/*
 * Declares a fort model that serves reads from memory and sends changes to the server, returning
 * promises for them. Buildings of all races share one list, and the reads for the active race
 * filter it anew at each call, so a change of race needs no rebuild. The interfaces are held as
 * raw pointers that Init sets; the class doesn't own them, so they must stay alive while it uses
 * them.
 */
#pragma once

#include "core/Interfaces/IProfileBuildings.h"
#include "core/Promises/Deferred.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Core {
class IBundlesManager;
class INotificationBus;
class IProfileManager;
class IServerProfileAPI;
}  // namespace Vorlen::inline Core

namespace Vorlen::Meta {

/// Mirrors the buildings of every race and the store of duplicates, and keeps the badges for building upgrades.
class ProfileBuildings final : public Component, public IProfileBuildings {
public:
    void Init(IServerProfileAPI& server, IBundlesManager& bundles, IProfileManager& profile, INotificationBus& bus);

    FortBuildingData GetBuilding(const std::string& instanceId) const override;
    std::vector<FortBuildingData> GetBuildingsForActiveRace() const override;
    std::vector<FortBuildingData> GetPlacedBuildingsForActiveRace() const override;
    std::vector<FortBuildingData> GetStashedBuildingsForActiveRace() const override;
    IPromise<PlayerFortData> GetPlayerFortData(const LinkToRace& linkToRace) const override;
    uint32_t GetActiveFortPower() const override;
    uint32_t GetHeadquaterLevel() const override;
    uint32_t GetBuildingsAmount(const LinkToUnit& linkToUnit) const override;

    IPromise<FortBuildingData> BuyBuilding(const LinkToUnit& linkToUnit) override;
    IPromise<> PlaceBuilding(const FortBuildingData& fortBuildingData) override;
    IPromise<> StashBuilding(const std::string& instanceId) override;

    // Checks the unit's upgrade, the level cap, the cost and the requirements; it ignores whether
    // the building is placed, which the badges check on their own.
    bool CanUpgradeBuilding(const FortBuildingData& buildingData) const override;
    bool IsBuildingUpgradeRequirementMet(const LevelRequirement& requirement, int32_t& actualLevel) const override;
    IPromise<> UpBuildingLevel(const std::string& buildingEntityId) override;

    DuplicatesProductionData GetDuplicatesProductionData() const override { return duplicatesProductionData; }
    IPromise<> ExtendDuplicatesStorage() override;
    IPromise<std::vector<Drop>> ClaimDuplicates() override;
    IPromise<> FetchDuplicates() override;

private:
    // Remembers which building is being upgraded and from what level, so that a server update can
    // be recognised as the success of that request.
    struct PendingUpgrade {
        std::string buildingId;
        uint32_t fromLevel = 0;
        Deferred<> promise;
    };

    void ForgetLastPlayer();
    void UpdateBuilding(const FortBuildingData& data);
    void UpdateDuplicatesProductionData(const DuplicatesProductionData& data);
    void RefreshNotifications();

    std::vector<FortBuildingData> GetBuildingsOf(const LinkToRace& race) const;
    std::optional<uint32_t> FindHeadquartersLevel(const std::vector<FortBuildingData>& among) const;

    IServerProfileAPI* serverAPI = nullptr;
    IBundlesManager* bundlesManager = nullptr;
    IProfileManager* profileManager = nullptr;
    INotificationBus* notificationBus = nullptr;

    // Records are matched by instanceId, across all races.
    std::vector<FortBuildingData> buildings;
    DuplicatesProductionData duplicatesProductionData;
    // Empty when no upgrade is awaited.
    std::optional<PendingUpgrade> pendingUpgrade;
};

}  // namespace Vorlen::Meta
