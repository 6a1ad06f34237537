/*
 * Keeps a local copy of the fort's buildings and answers questions about it without asking the
 * server. Changes go to the server first; a record is altered in UpdateBuilding, by a server push
 * or once a request succeeds, and that call also recomputes the upgrade badges. Upgrades differ:
 * their promise is resolved by a later building update, not by the reply to the request.
 */
#include "meta/ProfileManager/ProfileBuildings.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/INotificationBus.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerProfileAPI.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "meta/ProfileManager/RecordLists.h"

namespace Vorlen::Meta {

void ProfileBuildings::Init(IServerProfileAPI& server, IBundlesManager& bundles, IProfileManager& profile,
                            INotificationBus& bus) {
    serverAPI = &server;
    bundlesManager = &bundles;
    profileManager = &profile;
    notificationBus = &bus;

    server.OnFortBuildingUpdate.Add(this, &ProfileBuildings::UpdateBuilding);
    server.OnDuplicatesProductionDataUpdate.Add(this, &ProfileBuildings::UpdateDuplicatesProductionData);
    profile.OnLocalUserChanged.Add(this, &ProfileBuildings::ForgetLastPlayer);
    const auto settings = bundles.GetByType<GameSettings>()->fort;
    // An upgrade can become affordable without any building changing, so these resources recompute
    // the badges too.
    for (const LinkToResource& link : settings->resourcesToListenToUpdateNotifications) {
        profile.GetResource(link).OnValueChanged.Add(this, &ProfileBuildings::RefreshNotifications);
    }
}

void ProfileBuildings::ForgetLastPlayer() {
    buildings.clear();
    duplicatesProductionData = {};
    RefreshNotifications();
    // The exchange empties pendingUpgrade before the rejection, so a handler that runs from it
    // finds no upgrade pending.
    if (const auto upgrade = std::exchange(pendingUpgrade, {})) upgrade->promise.Reject("Another player has logged in");
}

void ProfileBuildings::UpdateBuilding(const FortBuildingData& data) {
    if (ReplaceOrAppend(buildings, data, &FortBuildingData::instanceId)) {
        OnBuildingDataChanged.Raise(data);
        // For an upgrade requested at level 3, an update that still says 3 leaves the promise
        // pending and one that says 4 resolves it.
        if (pendingUpgrade && pendingUpgrade->buildingId == data.instanceId && data.level > pendingUpgrade->fromLevel) {
            // pendingUpgrade is emptied before the promise resolves, so a handler may request the
            // next upgrade without having it wiped here.
            std::exchange(pendingUpgrade, {})->promise.Resolve();
            OnBuildingUpgraded.Raise(data);
        }
    }
    RefreshNotifications();
}

void ProfileBuildings::RefreshNotifications() {
    bool any = false;
    // Each of these buildings gets its own flag, true or false, so the loop can't stop at the
    // first upgradable one.
    for (const FortBuildingData& building : GetBuildingsForActiveRace()) {
        const bool upgradable = building.placed && CanUpgradeBuilding(building);
        notificationBus->Set(NotificationType::BuildingUpgradeAvailable_InstanceID,
                             NotificationTypePlaceholder::InstanceID, building.instanceId, upgradable);
        any |= upgradable;
    }
    notificationBus->Set(NotificationType::BuildingUpgradeAvailableAny, any);
}

FortBuildingData ProfileBuildings::GetBuilding(const std::string& instanceId) const {
    if (const auto* building = FindBy(buildings, instanceId, &FortBuildingData::instanceId)) return *building;
    Log::Error("Building with instanceId {0} not found!", instanceId);
    return {};
}

std::vector<FortBuildingData> ProfileBuildings::GetBuildingsOf(const LinkToRace& race) const {
    return Where(buildings, [&](const FortBuildingData& building) { return building.linkToRace == race; });
}

std::vector<FortBuildingData> ProfileBuildings::GetBuildingsForActiveRace() const {
    return GetBuildingsOf(profileManager->GetActiveRace());
}

std::vector<FortBuildingData> ProfileBuildings::GetPlacedBuildingsForActiveRace() const {
    return Where(GetBuildingsForActiveRace(), &FortBuildingData::placed);
}

std::vector<FortBuildingData> ProfileBuildings::GetStashedBuildingsForActiveRace() const {
    return Where(GetBuildingsForActiveRace(), std::not_fn(&FortBuildingData::placed));
}

IPromise<PlayerFortData> ProfileBuildings::GetPlayerFortData(const LinkToRace& linkToRace) const {
    // Answers at once from the local copy, with placed and stashed buildings alike.
    return Deferred<PlayerFortData>::Resolved({linkToRace, GetBuildingsOf(linkToRace)});
}

uint32_t ProfileBuildings::GetActiveFortPower() const {
    uint32_t power = 0;
    for (const FortBuildingData& building : GetPlacedBuildingsForActiveRace()) {
        if (const auto unit = bundlesManager->GetByLink<Unit>(building.linkToUnit)) power += unit->power;
    }
    return power;
}

// The empty result lets each caller pick its own default: GetHeadquaterLevel takes 1, a
// requirement check takes 0.
std::optional<uint32_t> ProfileBuildings::FindHeadquartersLevel(const std::vector<FortBuildingData>& among) const {
    for (const FortBuildingData& building : among) {
        const auto unit = bundlesManager->GetByLink<Unit>(building.linkToUnit);
        if (unit && unit->isHeadquarters) return building.level;
    }
    return std::nullopt;
}

uint32_t ProfileBuildings::GetHeadquaterLevel() const {
    return FindHeadquartersLevel(GetPlacedBuildingsForActiveRace()).value_or(1);
}

// Counts by upgrade link rather than by unit, so different units that share a buildingUpgrade are
// counted together, stashed ones included.
uint32_t ProfileBuildings::GetBuildingsAmount(const LinkToUnit& linkToUnit) const {
    const auto kind = bundlesManager->GetByLink<Unit>(linkToUnit);
    if (!kind) return 0;
    return static_cast<uint32_t>(
        std::ranges::count_if(GetBuildingsForActiveRace(), [&](const FortBuildingData& building) {
            const auto unit = bundlesManager->GetByLink<Unit>(building.linkToUnit);
            return unit && unit->buildingUpgrade == kind->buildingUpgrade;
        }));
}

IPromise<FortBuildingData> ProfileBuildings::BuyBuilding(const LinkToUnit& linkToUnit) {
    return serverAPI->BuyBuilding(linkToUnit).Done(this, [this](const FortBuildingData& building) {
        // The copy is updated first, so that listeners of the purchase can already look the
        // building up.
        UpdateBuilding(building);
        OnBuildingPurchased.Raise(building);
    });
}

IPromise<> ProfileBuildings::PlaceBuilding(const FortBuildingData& fortBuildingData) {
    return serverAPI->PlaceBuilding(fortBuildingData).Done(this, [this, fortBuildingData] {
        UpdateBuilding(fortBuildingData);
        OnBuildingPlaced.Raise(fortBuildingData);
    });
}

IPromise<> ProfileBuildings::StashBuilding(const std::string& instanceId) {
    return serverAPI->StashBuilding(instanceId).Done(this, [this, instanceId] {
        // Read when the reply arrives, not when the request was sent, so changes received in
        // between are kept.
        FortBuildingData building = GetBuilding(instanceId);
        // GetBuilding returns an empty record for an unknown id; storing it would add a building
        // without an id.
        if (building.instanceId.empty()) return;
        building.placed = false;
        UpdateBuilding(building);
    });
}

bool ProfileBuildings::CanUpgradeBuilding(const FortBuildingData& buildingData) const {
    const auto unit = bundlesManager->GetByLink<Unit>(buildingData.linkToUnit);
    if (!unit || !unit->buildingUpgrade.HasValue()) return false;
    const auto upgrade = bundlesManager->GetByLink<BuildingUpgrade>(unit->buildingUpgrade);
    // At a maximum of 5, a building at level 4 goes on and one at 5 stops here, before a next
    // stage is looked up. The widening keeps the unsigned level's value in the comparison.
    if (!upgrade || int64_t{buildingData.level} >= upgrade->GetMaxAvailableLevel()) return false;

    const BuildingUpgradeStage stage = upgrade->GetNextUpgradeStage(buildingData.level);
    if (profileManager->GetResource(stage.cost.linkToResource).Value() < stage.cost.value) return false;
    return std::ranges::all_of(stage.requirements, [this](const LevelRequirement& requirement) {
        int32_t actualLevel = 0;
        return IsBuildingUpgradeRequirementMet(requirement, actualLevel);
    });
}

// Also reports the level it compared through actualLevel, met or not. Without a headquarters that
// level is 0, so a requirement of 1 fails; a stashed headquarters counts.
bool ProfileBuildings::IsBuildingUpgradeRequirementMet(const LevelRequirement& requirement,
                                                       int32_t& actualLevel) const {
    const uint32_t level = requirement.usePlayerLevel ? profileManager->PlayerLevel().Value()
                                                      : FindHeadquartersLevel(GetBuildingsForActiveRace()).value_or(0);
    actualLevel = static_cast<int32_t>(level);
    return level >= requirement.level;
}

// Only one upgrade is tracked at a time. The promise resolves in UpdateBuilding when the level
// rises above the one stored here; a failed request, a newer one or a change of player rejects it.
IPromise<> ProfileBuildings::UpBuildingLevel(const std::string& buildingEntityId) {
    const auto promise = Deferred<>::GetFromPool();
    const auto replaced =
        std::exchange(pendingUpgrade, PendingUpgrade{buildingEntityId, GetBuilding(buildingEntityId).level, promise});
    serverAPI->UpBuildingLevel(buildingEntityId).Fail(this, [this, promise](const Failure& failure) {
        // A promise already settled means that pendingUpgrade is empty or belongs to a newer
        // request, so it must not be reset.
        if (!promise.IsPending()) return;
        pendingUpgrade.reset();
        promise.Reject(failure);
    });
    if (replaced) replaced->promise.Reject("Another building upgrade has been requested");
    return promise;
}

void ProfileBuildings::UpdateDuplicatesProductionData(const DuplicatesProductionData& data) {
    duplicatesProductionData = data;
    OnDuplicatesProductionDataUpdated.Raise(data);
}

IPromise<> ProfileBuildings::ExtendDuplicatesStorage() {
    return serverAPI->ExtendDuplicatesStorage().Done(
        this, [this] { OnDuplicatesStorageExtended.Raise(duplicatesProductionData.extendsBought); });
}

IPromise<std::vector<Drop>> ProfileBuildings::ClaimDuplicates() {
    // Copied before the request, so the event describes the store as it was when the claim was
    // made even if an update arrives first; the drops then replace its contents.
    const auto announce = [this, claimed = duplicatesProductionData](const std::vector<Drop>& drops) mutable {
        claimed.contens = drops;
        OnDuplicatesClaimed.Raise(claimed);
    };
    return serverAPI->ClaimDuplicates().Done(this, announce);
}

IPromise<> ProfileBuildings::FetchDuplicates() {
    return serverAPI->FetchDuplicates();
}

}  // namespace Vorlen::Meta
