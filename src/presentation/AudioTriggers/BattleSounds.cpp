/*
 * Defines the sound triggers of a battle. Most are aliases of PlaySoundOnEvent, which finds its
 * source on the trigger's object or a parent and plays at that source. The two classes written out
 * take their events from the battle tracker service instead, because they must filter what they
 * hear before playing.
 */
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Services.h"
#include "data/SharedData/PlayerAbility.h"
#include "presentation/AudioTriggers/PlaySoundBase.h"
#include "presentation/View/Effects/ChainEffect.h"
#include "presentation/View/Effects/ProjectileBase.h"

namespace Vorlen::Presentation {

namespace {

// Fixes the type to BattleSFX, which makes the sound positional. The aliases that use
// PlaySoundOnEvent directly get its default, UISFX, and are heard alike everywhere.
template <class Source, auto SourceEvent>
using PlaySoundInBattle = PlaySoundOnEvent<Source, SourceEvent, SoundType::BattleSFX>;

using PlaySoundOnAbilityUse = PlaySoundInBattle<PlayerAbility, &PlayerAbility::OnRun>;
using PlaySoundOnChainedAttackFlash = PlaySoundInBattle<ChainEffect, &ChainEffect::OnFlash>;
using PlaySoundOnProjectileSpawn = PlaySoundInBattle<ProjectileBase, &ProjectileBase::OnProjectileSpawn>;
using PlaySoundOnProjectileHit = PlaySoundInBattle<ProjectileBase, &ProjectileBase::OnProjectileHit>;
using PlaySoundOnAbilityCardGenerated = PlaySoundOnEvent<IBattleTracker, &IBattleTracker::OnSkillCardAdded>;
using PlaySoundOnEnergyGenerated = PlaySoundOnEvent<IBattleTracker, &IBattleTracker::OnEnergyAdded>;

/// Warns of damage to the player's hero.
class PlaySoundOnGorlassAttacked final : public PlaySoundOfType<SoundType::BattleSFX> {
    // The tracker reports damage to any unit, so both the side and the unit type are checked. The
    // sound is placed at the root of the unit that was hit.
    void Listen() override {
        Services::BattleTracker().OnUnitDamaged.Add(this, [this](IBattleUnit* unit) {
            if (unit->Faction() == Factions::Left && unit->Config().unit.unitType == UnitType::Gorlass) {
                PlaySound(unit->GetRoot());
            }
        });
    }
};

/// Counts off the last seconds of a battle.
class PlaySoundOnTimeIsRunningOut final : public PlaySoundOfType<SoundType::UISFX> {
    int timeToStartPlayingSound = 0;  ///< Seconds left.

    void Describe(Fields& fields) override {
        PlaySoundBase::Describe(fields);
        fields.Add("timeToStartPlayingSound", timeToStartPlayingSound);
    }

    void Listen() override {
        Services::BattleTracker().BattleTimer().TimeLeft().OnValueChanged.Add(this, [this](int secondsLeft) {
            // Runs on each change of the value, not once at the threshold. With a setting of 5,
            // the changes to 5, 4, 3 and so on each ask for a sound, while 6 stays silent.
            if (secondsLeft <= timeToStartPlayingSound) PlaySound(GetObject());
        });
    }
};

VORLEN_COMPONENT(PlaySoundOnAbilityUse);
VORLEN_COMPONENT(PlaySoundOnChainedAttackFlash);
VORLEN_COMPONENT(PlaySoundOnProjectileSpawn);
VORLEN_COMPONENT(PlaySoundOnProjectileHit);
VORLEN_COMPONENT(PlaySoundOnAbilityCardGenerated);
VORLEN_COMPONENT(PlaySoundOnEnergyGenerated);
VORLEN_COMPONENT(PlaySoundOnGorlassAttacked);
VORLEN_COMPONENT(PlaySoundOnTimeIsRunningOut);

}  // namespace

}  // namespace Vorlen::Presentation
