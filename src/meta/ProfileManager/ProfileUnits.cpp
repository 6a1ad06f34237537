/*
 * Keeps a local list of the player's units, fed by server pushes and by answers to level and tier
 * requests, and derives from it the families shown, the upgrade badges and the unseen badges. A
 * pushed unit passes a content check, then either overwrites its record or enters the sorted list,
 * unlocks its family and refreshes the badges. Units that arrive before the login event are taken
 * in quietly, and that event loads the seen lists or creates them from the units held by then.
 */
#include "meta/ProfileManager/ProfileUnits.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "core/Interfaces/INotificationBus.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerProfileAPI.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "data/SharedData/UnitType.h"
#include "engine/base/Strings.h"
#include "meta/ProfileManager/RecordLists.h"

namespace Vorlen::Meta {

void ProfileUnits::AlreadySeenUnits::Describe(Fields& fields) {
    fields.Add("units", units);
    fields.Add("gorlasses", gorlasses);
    fields.Add("unitsSeenInLootboxes", unitsSeenInLootboxes);
}

// Must run before the other methods, which use these pointers without a null check. The services
// are borrowed and have to outlive this component.
void ProfileUnits::Init(IProfileManager& profile, IServerProfileAPI& server, IConfigManager& config,
                        IBundlesManager& bundles, ILocalCacheManager& localCache, INotificationBus& bus) {
    profileManager = &profile;
    serverAPI = &server;
    configManager = &config;
    bundlesManager = &bundles;
    localCacheManager = &localCache;
    notificationBus = &bus;
    playerSettings = config.GameSettings()->player;

    server.OnUnitUpdate.Add(this, &ProfileUnits::UpdateUnit);
    server.OnUserLogin.Add(this, &ProfileUnits::FinishLogin);
    server.OnConnectedToServer.Add(this, &ProfileUnits::FetchPublicProfile);
    profile.OnLocalUserChanged.Add(this, &ProfileUnits::ForgetLastPlayer);
}

// Drops what belongs to one player. The settings and missingUnits stay, because they describe the
// content and not the player.
void ProfileUnits::ForgetLastPlayer() {
    Clear();
    unlockedFamilies.clear();
    pendingUnitPresentation.clear();
    // The next access reads the seen lists from the local cache again.
    cachedAlreadySeenUnits.reset();
    playerProfile.reset();
    awaitingFirstLogin = true;
    // RefreshNotifications leaves this badge alone until the login event, so the last player's
    // value has to be cleared here.
    notificationBus->Set(NotificationType::UnSeenUnitAvailable, false);
    notificationBus->Set(NotificationType::UnSeenGorlassAvailable, false);
}

void ProfileUnits::FinishLogin() {
    // Called for its side effect: without a saved record, the units held at this moment become the
    // seen ones.
    GetAlreadySeenUnits();
    awaitingFirstLogin = false;
}

bool ProfileUnits::IsInContent(const LinkToUnit& unit) {
    // The packer has checked that the families' units are there.
    if (GetFamilyLinkForUnit(unit).HasValue()) return true;
    // A known missing id returns early, which spares the lookup and keeps the warning to one per
    // id.
    if (missingUnits.contains(unit.LinkedObjectId())) return false;
    if (configManager->GetUnit(unit)) return true;
    missingUnits.insert(unit.LinkedObjectId());
    Log::Warning("The profile's unit {0} is not in the content, and is left out", unit);
    return false;
}

void ProfileUnits::FetchPublicProfile() {
    serverAPI->GetPublicProfile(profileManager->PlayerInfo().Value().id)
        .Done(this, [this](const PublicProfile& profile) { playerProfile = profile; });
}

// Uses the public profile once it has arrived, with 0 for a race it does not list. Until then it
// falls back on the larger of the total and best user rating, which is not split by race.
int64_t ProfileUnits::GetBestRatingForCurrentRace() const {
    if (playerProfile) {
        const auto* race = FindBy(playerProfile->races, profileManager->GetActiveRace(), &PublicProfile::Race::link);
        return race ? static_cast<int64_t>(race->pvpRatingBest) : 0;
    }
    const PvpRating& rating = profileManager->PvPSummary().Value().userRating;
    return static_cast<int64_t>(static_cast<float>(std::max(rating.total, rating.best)));
}

void ProfileUnits::UpdateUnit(const UnitState& state) {
    // Nothing could show it or take it to battle, and so a profile of made-up units costs no more than its size.
    if (!IsInContent(state.linkToUnit)) return;
    // A known unit is overwritten in place. Its rank depends on its link and the content, not on
    // its level or cards, so the order holds.
    if (UnitState* owned = FindOwned(state.linkToUnit)) {
        *owned = state;
        return;
    }
    // The binary search works only on a sorted list. With display orders 10, 20 and 30, a new unit
    // of order 25 goes in at index 2. After a tier replacement the list may be out of order, so
    // the other branch sorts all of it once and restores the flag.
    if (unitsInOrder) {
        const auto rank = [this](const UnitState& owned) { return RankOf(owned.linkToUnit); };
        units.insert(std::ranges::upper_bound(units, RankOf(state.linkToUnit), {}, rank), state);
    } else {
        units.push_back(state);
        std::ranges::sort(units, std::bind_front(&ProfileUnits::CompareUnits, this));
        unitsInOrder = true;
    }
    // The family is unlocked before the event is raised, so listeners that ask for availability
    // already see it open.
    UnlockFamilyOf(state.linkToUnit);
    OnUnitUnlocked.Raise(state.linkToUnit);
    RefreshNotifications();
}

// A unit without a config ranks with display order 0. The raw id comes last, to separate ids that
// differ only in case.
ProfileUnits::Rank ProfileUnits::RankOf(const LinkToUnit& link) const {
    const auto& unit = configManager->GetUnit(link);
    return {unit ? unit->displayOrder : 0, ToLower(link.LinkedObjectId()), link.LinkedObjectId()};
}

bool ProfileUnits::CompareUnits(const UnitState& a, const UnitState& b) const {
    return RankOf(a.linkToUnit) < RankOf(b.linkToUnit);
}

void ProfileUnits::UnlockFamilyOf(const LinkToUnit& unit) {
    const LinkToUnitFamily link = GetFamilyLinkForUnit(unit);
    // Empty links are never stored, and GetUnitAvailability relies on that for units without a
    // family.
    if (!link.HasValue() || Contains(unlockedFamilies, link)) return;
    unlockedFamilies.push_back(link);
    const auto family = bundlesManager->GetByLink<UnitFamily>(link);
    // The family needs no null check, since GetFamilyLinkForUnit returns only links that load. The
    // first tier's unit is queued, whichever tier unlocked the family.
    if (!family->skipPresentation && !awaitingFirstLogin) pendingUnitPresentation.push_back(family->tiers.front().unit);
}

// The pointer leads into the units list, so it is good only until that list is changed. Null means
// the unit is not owned.
const UnitState* ProfileUnits::FindOwned(const LinkToUnit& unit) const {
    return FindBy(units, unit, &UnitState::linkToUnit);
}

UnitState* ProfileUnits::FindOwned(const LinkToUnit& unit) {
    return FindBy(units, unit, &UnitState::linkToUnit);
}

// Keeps the order of the units list and leaves out units that have no config.
std::vector<UnitState> ProfileUnits::GetOwned(bool gorlasses) const {
    return Where(units, [&](const UnitState& state) {
        const auto& unit = configManager->GetUnit(state.linkToUnit);
        return unit && (unit->unitType == UnitType::Gorlass) == gorlasses;
    });
}

// Never reports a missing unit through its result: the caller gets a made-up state and the log an
// error. Use GetUnitAvailability to test for ownership.
UnitState ProfileUnits::GetUnitStateForLink(const LinkToUnit& unitLink) const {
    if (const UnitState* owned = FindOwned(unitLink)) return *owned;
    Log::Error("Can't find unit in profile with id: {0}", unitLink);
    return {unitLink, 1, 0};
}

// Searches the available families in settings order, and the first one that contains the unit
// wins. The link is empty when none does.
LinkToUnitFamily ProfileUnits::GetFamilyLinkForUnit(const LinkToUnit& unit) const {
    for (const LinkToUnitFamily& link : playerSettings->availableFamilies) {
        const auto family = bundlesManager->GetByLink<UnitFamily>(link);
        if (family && family->ContainsUnit(unit)) return link;
    }
    return {};
}

std::shared_ptr<const UnitFamily> ProfileUnits::GetFamilyForUnit(const LinkToUnit& unit) const {
    const LinkToUnitFamily link = GetFamilyLinkForUnit(unit);
    return link.HasValue() ? bundlesManager->GetByLink<UnitFamily>(link) : nullptr;
}

UnitAvailability ProfileUnits::GetUnitAvailability(const LinkToUnit& linkToUnit) const {
    // A unit outside the families yields an empty link, which is never among the unlocked ones, so
    // it counts as LockedByFamily even when owned.
    if (!Contains(unlockedFamilies, GetFamilyLinkForUnit(linkToUnit))) return UnitAvailability::LockedByFamily;
    return FindOwned(linkToUnit) ? UnitAvailability::Available : UnitAvailability::LockedByTierLevel;
}

// Builds the families of the active race in settings order. Units the player lacks get a fresh
// state, so each assembly lists the whole family.
std::vector<UnitFamilyAssembly> ProfileUnits::GetFamilies() const {
    std::vector<UnitFamilyAssembly> families;
    for (const LinkToUnitFamily& link : playerSettings->availableFamilies) {
        const auto family = bundlesManager->GetByLink<UnitFamily>(link);
        if (!family || family->race != profileManager->GetActiveRace()) continue;

        const bool unlocked = Contains(unlockedFamilies, link);
        const auto availability = unlocked ? UnitFamilyAvailability::Available : UnitFamilyAvailability::Locked;
        UnitFamilyAssembly assembly{unlocked, family->gorlassFamily, link, availability};
        for (const LinkToUnit& unit : family->GetAllUnits()) {
            const UnitState* owned = FindOwned(unit);
            // The reference is used only before the next emplace_back, which could move the
            // elements.
            UnitState& state = assembly.units.emplace_back(owned ? *owned : UnitState(unit, 1, 0));
            state.SetAvailability(unlocked ? GetUnitAvailability(unit) : UnitAvailability::LockedByFamily);
        }
        families.push_back(std::move(assembly));
    }
    return families;
}

// An unlocked family contributes the units the player owns, and a locked one just its first unit.
// A family of three with only the second owned gives that second unit; if it were locked, it would
// give the first.
std::vector<UnitState> ProfileUnits::GetAllUnitsOfCurrentRace(bool gorlassesOnly) const {
    std::vector<UnitState> shown;
    for (const UnitFamilyAssembly& family : GetFamilies()) {
        if (family.isGorlassFamily != gorlassesOnly) continue;
        for (const UnitState& state : family.units) {
            if (state.Availability() != UnitAvailability::LockedByTierLevel) shown.push_back(state);
            if (!family.familyUnlocked) break;
        }
    }
    return shown;
}

IPromise<> ProfileUnits::UnitLevelUp(const LinkToUnit& linkToUnit) {
    return serverAPI->UnitLevelUp(linkToUnit).Done(this, [this](const UnitState& state) {
        // Listeners get the new state as the argument, while the units list still holds the old
        // one until UpdateUnit runs.
        OnUnitLevelUpgraded.Raise(state);
        UpdateUnit(state);
    });
}

// False for a unit that is not owned or has no level config, so a true result guarantees both.
bool ProfileUnits::HasReachedMaxLevel(const LinkToUnit& linkToUnit) const {
    const UnitState* owned = FindOwned(linkToUnit);
    const auto levels = owned ? configManager->GetUnitLevels(linkToUnit) : nullptr;
    return levels && int64_t{owned->level} >= levels->GetMaxAvailableLevel();
}

Cost ProfileUnits::GetUnitDustConversionRate(const LinkToUnit& linkToUnit) const {
    const auto levels = configManager->GetUnitLevels(linkToUnit);
    return levels ? levels->dustConversionRate : Cost::Zero();
}

// The request names the family, not the unit. The promise resolves after the list has been
// changed, so a caller that continues from it finds the new tier in place. An empty answer rejects
// it, as a failed call does.
IPromise<UnitState> ProfileUnits::UnlockNextTier(const LinkToUnit& linkToUnit) {
    const auto result = Deferred<UnitState>::GetFromPool();
    const auto apply = [this, result, linkToUnit](const UnitState& newTier) {
        if (!newTier.HasValue()) {
            result.Reject(std::logic_error("Empty response"));
            return;
        }
        ReplaceTier(linkToUnit, newTier);
        result.Resolve(newTier);
    };
    serverAPI->UnlockNextUnitTier(GetFamilyLinkForUnit(linkToUnit))
        .Done(this, apply)
        .Fail(this, [result](const Failure& failure) { result.Reject(failure); });
    return result;
}

// Does nothing when the old unit is no longer held. The old record is looked up again after the
// erase, because erasing moves the elements and would leave an earlier pointer on the wrong one.
void ProfileUnits::ReplaceTier(const LinkToUnit& oldUnit, const UnitState& newTier) {
    if (!FindOwned(oldUnit)) return;
    // The server may have pushed the new tier ahead of its answer.
    std::erase_if(units, [&](const UnitState& state) {
        // The second condition spares the old record when the answer carries the same link, so the
        // lookup that follows always finds it.
        return state.linkToUnit == newTier.linkToUnit && state.linkToUnit != oldUnit;
    });
    *FindOwned(oldUnit) = newTier;
    // The new tier keeps the old one's place until the next new unit puts the list in order.
    unitsInOrder = false;
    OnUnitUnlocked.Raise(newTier.linkToUnit);
    OnUnitTierUpgraded.Raise(oldUnit, newTier.linkToUnit);
}

bool ProfileUnits::IsMaxTierReached(const LinkToUnit& linkToUnit) const {
    const auto family = GetFamilyForUnit(linkToUnit);
    return family && family->tiers.back().unit == linkToUnit;
}

Cost ProfileUnits::GetNextTierUnlockCost(const LinkToUnit& linkToUnit) const {
    const auto levels = configManager->GetUnitLevels(linkToUnit);
    return levels ? levels->tierUpgradeCost : Cost::Zero();
}

// With three tiers, a unit at index 1 leads to tiers[2]. At index 2 the next index is 3, past the
// end, and the link is empty, as it is for a unit without a family.
LinkToUnit ProfileUnits::GetNextTierUnit(const LinkToUnit& linkToUnit) const {
    const auto family = GetFamilyForUnit(linkToUnit);
    if (!family) return {};
    const int32_t next = family->GetTierIndex(linkToUnit) + 1;
    return next < std::ssize(family->tiers) ? family->tiers[next].unit : LinkToUnit();
}

bool ProfileUnits::CanUnitLevelUp(const UnitState& state) const {
    const auto levels = configManager->GetUnitLevels(state.linkToUnit);
    // Checked before the lookup below, so no level above the maximum is asked for.
    if (!levels || int64_t{state.level} >= levels->GetMaxAvailableLevel()) return false;
    // Costs are read from the level to be reached: a unit at level 4 pays those of level 5. If
    // that needs 20 cards, exactly 20 are enough, but zero cards never are, even at no cost.
    const UnitLevels::UnitLevel next = levels->GetLevel(state.level + 1);
    return state.cards > 0 && int64_t{state.cards} >= next.costCards &&
           profileManager->HasEnoughResource(levels->linkToResource, next.costResource);
}

bool ProfileUnits::CanUnitUpgradeTier(const LinkToUnit& unit) const {
    // A reached maximum level also proves that the level config exists, so the cost read below
    // comes from it and not from the zero fallback.
    if (!HasReachedMaxLevel(unit) || !GetNextTierUnit(unit).HasValue()) return false;
    const Cost cost = GetNextTierUnlockCost(unit);
    return profileManager->GetResource(cost.linkToResource).Value() >= cost.value;
}

void ProfileUnits::RefreshNotifications() {
    using enum NotificationType;
    bool anyUnit = false;
    bool anyGorlass = false;
    // Runs over a copy, so the loop stays valid even if a reaction to a badge changes the units
    // list.
    for (const UnitState& state : std::vector(units)) {
        const auto& unit = configManager->GetUnit(state.linkToUnit);
        if (!unit) continue;
        const bool level = CanUnitLevelUp(state);
        const bool tier = CanUnitUpgradeTier(state.linkToUnit);
        const std::string& id = state.linkToUnit.LinkedObjectId();
        notificationBus->Set(UnitUpgradeAvailable_UnitID_Level, NotificationTypePlaceholder::UnitID, id, level);
        notificationBus->Set(UnitUpgradeAvailable_UnitID_Tier, NotificationTypePlaceholder::UnitID, id, tier);
        // The unit's own badge is lit when either upgrade is possible, and the same result feeds
        // the totals set after the loop.
        notificationBus->Set(UnitUpgradeAvailable_UnitID, NotificationTypePlaceholder::UnitID, id, level || tier);
        (unit->isGorlass ? anyGorlass : anyUnit) |= level || tier;
    }
    // HasUnseenUnits may create and save the default seen lists. During the first login that would
    // record only the units received so far, and the rest would later show as unseen.
    if (!awaitingFirstLogin) notificationBus->Set(UnSeenUnitAvailable, HasUnseenUnits());
    notificationBus->Set(UnitUpgradeAvailableAny, anyUnit || anyGorlass);
    notificationBus->Set(AnyUnitUpgradeAvaialbe_GorlassesOnly, anyGorlass);
    notificationBus->Set(AnyUnitUpgradeAvaialbe_UnitsOnly, anyUnit);
}

// Only looks at the front of the queue. The same unit is returned until FinishUnitPresentation
// removes it.
std::optional<LinkToUnit> ProfileUnits::TryGetPendingUnitPresentation() const {
    return pendingUnitPresentation.empty() ? std::nullopt : std::optional(pendingUnitPresentation.front());
}

void ProfileUnits::FinishUnitPresentation() {
    if (!pendingUnitPresentation.empty()) pendingUnitPresentation.pop_front();
}

// Tries memory, then the local cache, then the defaults. The reference holds until
// ForgetLastPlayer resets the cached record.
ProfileUnits::AlreadySeenUnits& ProfileUnits::GetAlreadySeenUnits() {
    if (!cachedAlreadySeenUnits) cachedAlreadySeenUnits = localCacheManager->TryLoad<AlreadySeenUnits>();
    if (!cachedAlreadySeenUnits) cachedAlreadySeenUnits = CreateDefaultSeenUnits();
    return *cachedAlreadySeenUnits;
}

// Marks the units owned now as seen, in lootboxes too, and saves at once so that the next run
// finds this record.
ProfileUnits::AlreadySeenUnits ProfileUnits::CreateDefaultSeenUnits() const {
    AlreadySeenUnits seen;
    for (const UnitState& state : GetAvailableUnits()) seen.units.push_back(state.linkToUnit);
    for (const UnitState& state : GetAvailableGorlasses()) seen.gorlasses.push_back(state.linkToUnit);
    seen.unitsSeenInLootboxes = seen.units;
    std::ranges::copy(seen.gorlasses, std::back_inserter(seen.unitsSeenInLootboxes));
    localCacheManager->Save(seen, true);
    return seen;
}

// The member pointer picks which of the three lists to extend. A unit already in it changes
// nothing and causes no save.
void ProfileUnits::AddToSeen(std::vector<LinkToUnit> AlreadySeenUnits::*list, const LinkToUnit& unit) {
    AlreadySeenUnits& seen = GetAlreadySeenUnits();
    if (Contains(seen.*list, unit)) return;
    (seen.*list).push_back(unit);
    localCacheManager->Save(seen, true);
}

// Not const, because the first question about seen units may load or create the record.
bool ProfileUnits::HasUnseenUnits() {
    return std::ranges::any_of(GetAvailableUnits(),
                               [this](const UnitState& state) { return !HasSeenUnit(state.linkToUnit); });
}

bool ProfileUnits::HasUnseenGorlasses() {
    return std::ranges::any_of(GetAvailableGorlasses(),
                               [this](const UnitState& state) { return !HasSeenGorlass(state.linkToUnit); });
}

bool ProfileUnits::HasSeenUnit(const LinkToUnit& unit) {
    return Contains(GetAlreadySeenUnits().units, unit);
}

bool ProfileUnits::HasSeenGorlass(const LinkToUnit& gorlass) {
    return Contains(GetAlreadySeenUnits().gorlasses, gorlass);
}

// This list is separate from the other two: a unit seen in a lootbox can still be unseen among the
// owned ones.
bool ProfileUnits::HasSeenUnitInsideLootbox(const LinkToUnit& unit) {
    return Contains(GetAlreadySeenUnits().unitsSeenInLootboxes, unit);
}

void ProfileUnits::RegisterUnitAsSeen(const LinkToUnit& unit) {
    AddToSeen(&AlreadySeenUnits::units, unit);
    // Computed after the unit has been added. With two unseen units, registering the first leaves
    // the badge on and the second turns it off.
    notificationBus->Set(NotificationType::UnSeenUnitAvailable, HasUnseenUnits());
}

void ProfileUnits::RegisterGorlassAsSeen(const LinkToUnit& gorlass) {
    AddToSeen(&AlreadySeenUnits::gorlasses, gorlass);
    notificationBus->Set(NotificationType::UnSeenGorlassAvailable, HasUnseenGorlasses());
}

// Sets no badge, since neither unseen badge depends on the lootbox list.
void ProfileUnits::RegisterUnitAsSeenInsideLootbox(const LinkToUnit& unit) {
    AddToSeen(&AlreadySeenUnits::unitsSeenInLootboxes, unit);
}

}  // namespace Vorlen::Meta
