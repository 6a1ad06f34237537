/*
 * Offers units slots around an owner unit while it lives. Init builds the slots from the owner's
 * stats and registers the cover with the tracker, TakeSlot hands out the first vacant one, and the
 * owner's death turns the occupants out and unregisters the cover.
 */
#include "battle/DiscreteBattle/Covers/Cover.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "engine/base/Log.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(Cover);

void CoverSlot::KickOccupant() {
    if (occupant) occupant->ExitCover();
    // Cleared after the call, so the slot ends up vacant whatever ExitCover does.
    occupant = nullptr;
}

void Cover::Init(BattleTracker& tracker, UnitShell& owner, Vector3Int cell) {
    battleTracker = &tracker;
    ownerUnit = &owner;
    coverSlots.clear();
    for (Vector3Int offset : owner.Stats().coverSlotOffsets) {
        const Vector3 point = cell.ToVector3() + owner.Turned(offset);
        coverSlots.emplace_back(owner.Navigation().GetClosestWalkablePoint(point), owner.Facing());
    }
    if (coverSlots.empty()) Log::Warning("Cover {0} doesn't have any slots!", owner.GetName());

    tracker.RegisterCover(*this);
    owner.AliveState().OnValueChanged.Add(this, &Cover::OnOwnerAliveChanged);
}

Factions Cover::Faction() const {
    return ownerUnit->Faction();
}

Vector3Int Cover::CurrentPosition() const {
    return ownerUnit->Cell();
}

bool Cover::HasSlot() const {
    return std::ranges::any_of(coverSlots, &CoverSlot::IsVacant);
}

CoverSlot* Cover::TakeSlot(UnitShell& occupant) {
    const auto slot = std::ranges::find_if(coverSlots, &CoverSlot::IsVacant);
    if (slot == coverSlots.end()) return nullptr;
    slot->Occupy(occupant);
    // Points into coverSlots, so it must not be used after another Init, which clears them.
    return &*slot;
}

void Cover::OnOwnerAliveChanged(bool alive) {
    if (alive) return;
    for (CoverSlot& slot : coverSlots) slot.KickOccupant();
    OnCoverDeath.Raise(this);
    battleTracker->UnregisterCover(*this);
}

}  // namespace Vorlen::Battle
