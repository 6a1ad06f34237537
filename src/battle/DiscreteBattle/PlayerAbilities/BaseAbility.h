#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "data/SharedData/PlayerAbility.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::inline Data {
struct UnitFull;
}

namespace Vorlen::Battle {

class BattleTracker;
class UnitShell;

/// What a card or a perk puts on the field: it stays on one cell until its end tick, and the tracker drives it.
class BaseAbility : public PlayerAbility {
public:
    void Describe(Fields& fields) override;

    /// `owner` is the unit that released the ability, if any.
    void Init(BattleTracker& battleTracker, Factions faction, Vector3Int position, const LevelStats& levelStats,
              UnitShell* owner);

    Factions Faction() const { return faction; }
    Vector3Int Position() const { return position; }

    virtual int EndTick() const { return 0; }
    virtual void ProcessStart(int /*startTick*/) {}
    virtual void ProcessTick(int /*tickNumber*/) {}
    virtual void ProcessRealTime(float /*battleTime*/) {}
    virtual void ProcessUnexpectedEnd() {}
    virtual void ProcessEnd() {}

protected:
    BattleTracker& Tracker() const { return *battleTracker; }
    /// Null for an ability played from a card.
    const UnitFull* OwnerConfig() const { return ownerConfig; }

    LinkToVFXEffect affectVFXLink;
    LevelStats levelsStats;

private:
    BattleTracker* battleTracker = nullptr;
    Factions faction{};
    Vector3Int position;
    const UnitFull* ownerConfig = nullptr;
};

/// The settings of an ability that hurts.
struct AbilityDamage {
    int percent = 0;  ///< Of the base damage.
    int armorPenetration = 0;
    bool ignoreArmor = false;

    /// Lists the three among the ability's own fields.
    void Describe(Fields& fields, std::string_view percentName);
    void Deal(UnitShell& unit, Vector3Int source, int baseDamage) const;
};

}  // namespace Vorlen::Battle
