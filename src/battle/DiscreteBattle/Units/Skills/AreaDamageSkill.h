#pragma once

#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"
#include "data/SharedData/Cm/Cm.h"

namespace Vorlen::Battle {

/// A skill that plans blasts at cells, each of which damages every enemy near it. The owner's buffs do not count.
///
/// Blasts that are still waiting when a use ends go off during the next one.
class AreaDamageSkill : public BaseSkill {
public:
    void Describe(Fields& fields) override;

protected:
    struct Blast {
        int tick;
        Vector3Int point;
        Cm radius;
    };

    AreaDamageSkill() { blasts.reserve(UsualCrowd); }

    /// Sets off the blasts whose tick has come, the last planned first.
    void ExplodeDue(int tick);
    virtual void Explode(const Blast& blast);
    virtual int DamageAgainst(const UnitShell& /*victim*/) const { return OwnerDamage(damagePercent); }

    int damagePercent = 100;
    bool ignoreArmor = false;
    int armorPenetrationPercent = 100;

    std::vector<Blast> blasts;
};

}  // namespace Vorlen::Battle
