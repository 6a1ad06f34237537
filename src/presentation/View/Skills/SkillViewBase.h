#pragma once

#include "data/SharedData/Battle/DamageEvent.h"
#include "presentation/View/Effects/ParticleSystemEffect.h"

namespace Vorlen::inline Core {
class IBattleUnit;
}

namespace Vorlen::inline Data {
struct GameSettingsBattle;
}

namespace Vorlen::Presentation {

class UnitViewBattle;

VORLEN_ENUM(SkillAnimTriggerType, uint8_t, Attack1 = 1, Attack2 = 2, Attack3 = 3);

/// Answers the events of the skill above it with animation and effects. It lives as long as its unit's shell.
class SkillViewBase : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(UnitViewBattle& view);

protected:
    using AnimTriggers = std::vector<SkillAnimTriggerType>;

    static const GameSettingsBattle& Settings();

    /// Logs an error and answers with null when there is none.
    template <class Skill>
    Skill* FindSkill() const {
        Skill* found = GetComponentInParent<Skill>();
        if (!found) Log::Error("{0} can't find it's skill!", ComponentName());
        return found;
    }

    /// Plays one of the animations, at random. With none, the unit just stands still.
    void PlayAttack(const AnimTriggers& triggers) const;
    /// Turns toward a cell, unless the unit stands on it.
    void TurnToward(Vector3Int cell) const;
    Quaternion RotationToward(Vector3Int cell) const;
    void StartAtMuzzle(const ParticleSystemEffect::Original& effect) const;

    /// Shows an effect at `cell`, looking away from `source`, once the battle's clock reaches a tick.
    struct Impact {
        int tick;
        ParticleSystemEffect::Original effect;
        Vector3Int source;
        Vector3Int cell;
        float seconds;
    };
    void Schedule(Impact impact);

    float rangeIndicatorRadius = 10;

    Handle<IBattleUnit> unitShell;
    Handle<UnitViewBattle> unitView;

private:
    void ScheduleHit(const DamageEvent& damageEvent, int eventTick);
    void ShowDueImpacts(int tick);

    ParticleSystemEffect::Original hitEffect;
    std::vector<DamageEvent::Type> damageTypesToShow{DamageEvent::Type::Direct};
    float effectSpawnOffset = 0;  ///< Seconds after the hit.
    float effectDuration = 5;

    std::vector<Impact> impacts;
    Subscription waitForTick;
};

}  // namespace Vorlen::Presentation
