#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/Config/BuildingUpgrade.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/Drop.h"
#include "data/SharedData/DTO/FortBuildingData.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// The player's buildings, and the fort's store of duplicate units.
class IProfileBuildings {
public:
    Event<FortBuildingData> OnBuildingPurchased;
    Event<FortBuildingData> OnBuildingPlaced;
    Event<FortBuildingData> OnBuildingUpgraded;
    /// Not for a building that is new.
    Event<FortBuildingData> OnBuildingDataChanged;
    Event<DuplicatesProductionData> OnDuplicatesProductionDataUpdated;
    /// The store as it was before the claim, holding what was claimed.
    Event<DuplicatesProductionData> OnDuplicatesClaimed;
    /// The number of extensions bought.
    Event<uint32_t> OnDuplicatesStorageExtended;

    virtual ~IProfileBuildings() = default;

    /// An unknown id is logged and has an empty record.
    virtual FortBuildingData GetBuilding(const std::string& instanceId) const = 0;
    virtual std::vector<FortBuildingData> GetBuildingsForActiveRace() const = 0;
    virtual std::vector<FortBuildingData> GetPlacedBuildingsForActiveRace() const = 0;
    virtual std::vector<FortBuildingData> GetStashedBuildingsForActiveRace() const = 0;
    virtual IPromise<PlayerFortData> GetPlayerFortData(const LinkToRace& linkToRace) const = 0;
    virtual uint32_t GetActiveFortPower() const = 0;
    /// 1 while no headquarters is placed.
    virtual uint32_t GetHeadquaterLevel() const = 0;
    /// Placed and stored. Buildings that share an upgrade record are of one kind.
    virtual uint32_t GetBuildingsAmount(const LinkToUnit& linkToUnit) const = 0;

    virtual IPromise<FortBuildingData> BuyBuilding(const LinkToUnit& linkToUnit) = 0;
    virtual IPromise<> PlaceBuilding(const FortBuildingData& fortBuildingData) = 0;
    virtual IPromise<> StashBuilding(const std::string& instanceId) = 0;

    virtual bool CanUpgradeBuilding(const FortBuildingData& buildingData) const = 0;
    virtual bool IsBuildingUpgradeRequirementMet(const LevelRequirement& requirement, int32_t& actualLevel) const = 0;
    /// Resolves when the server pushes the building at a higher level.
    virtual IPromise<> UpBuildingLevel(const std::string& buildingEntityId) = 0;

    virtual DuplicatesProductionData GetDuplicatesProductionData() const = 0;
    virtual IPromise<> ExtendDuplicatesStorage() = 0;
    virtual IPromise<std::vector<Drop>> ClaimDuplicates() = 0;
    virtual IPromise<> FetchDuplicates() = 0;
};

}  // namespace Vorlen::inline Core
