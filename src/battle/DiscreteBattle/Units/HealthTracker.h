#pragma once

#include "core/StatefulEvent/StatefulEvent.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {

/// A unit's hit points. They can drop below zero.
class HealthTracker final : public Component {
public:
    /// Raised when the health goes from above zero to zero or less.
    Event<> OnUnitDeath{Threads::One};

    IStatefulEvent<int>& HealthCurrent() { return healthCurrent; }
    IStatefulEvent<int>& HealthMax() { return healthMax; }
    IStatefulEvent<int>& HealthPercent() { return healthPercent; }

    void Init(int maxHealth);
    void Withdraw(int damage);
    void Heal(int amount);
    bool IsDead() const { return healthCurrent.Value() <= 0; }

private:
    void SetCurrent(int health);

    StatefulEventInt<int> healthCurrent{1, Threads::One};
    StatefulEventInt<int> healthMax{1, Threads::One};
    StatefulEventInt<int> healthPercent{1, Threads::One};
};

}  // namespace Vorlen::Battle
