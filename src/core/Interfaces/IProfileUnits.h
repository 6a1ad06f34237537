#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/UnitFamily.h"
#include "data/SharedData/DTO/UnitStatesWrapper.h"
#include "data/SharedData/UnitState.h"
#include "engine/base/Event.h"

namespace Vorlen::inline Core {

/// The units that the player owns, their families and tiers, and which of them the player has looked at.
class IProfileUnits {
public:
    /// Before the new state is applied.
    Event<UnitState> OnUnitLevelUpgraded;
    /// For every unit of every login, too.
    Event<LinkToUnit> OnUnitUnlocked;
    /// The old unit and the new.
    Event<LinkToUnit, LinkToUnit> OnUnitTierUpgraded;

    virtual ~IProfileUnits() = default;

    virtual std::vector<UnitState> GetAvailableGorlasses() const = 0;
    virtual std::vector<UnitState> GetAvailableUnits() const = 0;
    /// A unit that is not owned is logged and taken to be of level 1.
    virtual UnitState GetUnitStateForLink(const LinkToUnit& unitLink) const = 0;
    virtual UnitStatesWrapper GetStatesWrapper() const = 0;

    /// The families of the active race.
    virtual std::vector<UnitFamilyAssembly> GetFamilies() const = 0;
    /// The owned units of the unlocked families, and the first tier of each locked one.
    virtual std::vector<UnitState> GetAllUnitsOfCurrentRace(bool gorlassesOnly) const = 0;
    /// Null for a unit of no family.
    virtual std::shared_ptr<const UnitFamily> GetFamilyForUnit(const LinkToUnit& unit) const = 0;
    virtual UnitAvailability GetUnitAvailability(const LinkToUnit& linkToUnit) const = 0;

    virtual IPromise<> UnitLevelUp(const LinkToUnit& linkToUnit) = 0;
    virtual bool HasReachedMaxLevel(const LinkToUnit& linkToUnit) const = 0;
    virtual Cost GetUnitDustConversionRate(const LinkToUnit& linkToUnit) const = 0;

    virtual IPromise<UnitState> UnlockNextTier(const LinkToUnit& linkToUnit) = 0;
    virtual bool IsMaxTierReached(const LinkToUnit& linkToUnit) const = 0;
    virtual Cost GetNextTierUnlockCost(const LinkToUnit& linkToUnit) const = 0;
    /// An empty link after the last tier.
    virtual LinkToUnit GetNextTierUnit(const LinkToUnit& linkToUnit) const = 0;

    /// The first tier of a newly unlocked family. It stays queued until its presentation is finished.
    virtual std::optional<LinkToUnit> TryGetPendingUnitPresentation() const = 0;
    virtual void FinishUnitPresentation() = 0;

    virtual bool HasUnseenUnits() = 0;
    virtual bool HasUnseenGorlasses() = 0;
    virtual bool HasSeenUnit(const LinkToUnit& unit) = 0;
    virtual bool HasSeenGorlass(const LinkToUnit& gorlass) = 0;
    virtual bool HasSeenUnitInsideLootbox(const LinkToUnit& unit) = 0;
    virtual void RegisterUnitAsSeen(const LinkToUnit& unit) = 0;
    virtual void RegisterGorlassAsSeen(const LinkToUnit& gorlass) = 0;
    virtual void RegisterUnitAsSeenInsideLootbox(const LinkToUnit& unit) = 0;
};

}  // namespace Vorlen::inline Core
