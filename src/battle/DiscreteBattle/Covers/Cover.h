#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "engine/base/Event.h"
#include "engine/base/Quaternion.h"
#include "engine/base/VectorInt.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {

class BattleTracker;
class UnitShell;

/// A place beside a cover where one soldier can stand. It stays taken until the soldier or the cover dies.
class CoverSlot {
public:
    CoverSlot(Vector3Int position, Quaternion rotation) : position(position), rotation(rotation) {}

    Vector3Int Position() const { return position; }
    Quaternion Rotation() const { return rotation; }
    bool IsVacant() const { return occupant == nullptr; }

    void Occupy(UnitShell& unit) { occupant = &unit; }
    void KickOccupant();

private:
    UnitShell* occupant = nullptr;
    Vector3Int position;
    Quaternion rotation;
};

/// The slots that a building offers to the infantry of its side while it stands.
class Cover final : public Component {
public:
    // Raised and watched on the battle's thread alone.
    Event<Cover*> OnCoverDeath{Threads::One};

    /// Called during the owner's set-up, before the owner stands on `cell`.
    void Init(BattleTracker& tracker, UnitShell& owner, Vector3Int cell);

    Factions Faction() const;
    Vector3Int CurrentPosition() const;
    bool HasSlot() const;
    /// The first vacant slot, or null.
    CoverSlot* TakeSlot(UnitShell& occupant);

private:
    void OnOwnerAliveChanged(bool alive);

    BattleTracker* battleTracker = nullptr;
    UnitShell* ownerUnit = nullptr;
    std::vector<CoverSlot> coverSlots;
};

}  // namespace Vorlen::Battle
