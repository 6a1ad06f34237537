#pragma once

#include "data/SharedData/Battle/DamageEvent.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {

class BaseSkill;
class BattleTracker;
class UnitShell;

/// Something that happens with every hit of the skill on the same object. Several run in the order of their components.
class BaseSkillAttackEffect : public Component {
public:
    /// `tickNumber` is when the hit's damage lands.
    virtual void HandleAttack(int tickNumber, BaseSkill& skill, UnitShell& target, const DamageEvent& damageEvent,
                              BattleTracker& battleTracker) = 0;
};

}  // namespace Vorlen::Battle
