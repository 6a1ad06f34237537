/*
 * Keeps a unit's health and its percentage in step by passing damage and healing through one
 * setter.
 */
#include "battle/DiscreteBattle/Units/HealthTracker.h"

#include "engine/base/Log.h"

namespace Vorlen::Battle {

VORLEN_COMPONENT(HealthTracker);

void HealthTracker::Init(int maxHealth) {
    healthCurrent.Set(maxHealth);
    healthMax.Set(maxHealth);
    healthPercent.Set(100);
}

void HealthTracker::Withdraw(int damage) {
    // Damage to a dead unit is ignored, so one death is not raised twice.
    if (IsDead()) return;
    SetCurrent(healthCurrent.Value() - damage);
    if (IsDead()) OnUnitDeath.Raise();
}

void HealthTracker::Heal(int amount) {
    if (amount < 0) return Log::Error("Trying to heal by negative value: {0}", amount);
    SetCurrent(std::min(healthMax.Value(), healthCurrent.Value() + amount));
}

void HealthTracker::SetCurrent(int health) {
    healthCurrent.Set(health);
    // Whole-number division rounds down: 1 of 200 gives 0 percent while the unit still lives.
    healthPercent.Set(health * 100 / std::max(healthMax.Value(), 1));
}

}  // namespace Vorlen::Battle
