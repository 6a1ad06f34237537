#include "presentation/AudioTriggers/PlaySoundBase.h"
#include "presentation/View/Units/UnitViewBattle.h"

namespace Vorlen::Presentation {

namespace {

template <auto ViewEvent>
using PlaySoundOnUnit = PlaySoundOnEvent<UnitViewBattle, ViewEvent, SoundType::BattleSFX>;

using PlaySoundOnUnitSpawn = PlaySoundOnUnit<&UnitViewBattle::OnSpawn>;
using PlaySoundOnUnitBaseAttack = PlaySoundOnUnit<&UnitViewBattle::OnBaseAttack>;
using PlaySoundOnUnitJetpackJump = PlaySoundOnUnit<&UnitViewBattle::OnJetpackJump>;
using PlaySoundOnUnitDeath = PlaySoundOnUnit<&UnitViewBattle::OnDeath>;

/// Loops while its unit moves.
class PlaySoundOnUnitMove final : public PlaySoundOfType<SoundType::BattleSFX> {
    void Listen() override {
        auto* unit = FindSource<UnitViewBattle>();
        if (!unit) return;
        unit->OnRun.Add(this, [this, unit] { StartPlayingSound(unit->GetObject()); });
        unit->OnStop.Add(this, [this] { StopPlayingSound(); });
        unit->OnDeath.Add(this, [this] { StopPlayingSound(); });
    }
};

/// Repeats a sound at random intervals, where the base class would loop it.
class PlaySoundWithIntervalBase : public PlaySoundBase {
protected:
    void StartPlayingSound(SceneObject& soundSource) {
        ++series;
        Queue(&soundSource);
    }

    void StopPlayingSound() { ++series; }

private:
    /// In seconds. A wait of no length would end in the timers' pass that began it, and that pass would never end.
    static constexpr float ShortestInterval = 0.001f;

    float playInterval = 0;
    float playIntervalSpread = 0;

    int series = 0;  ///< Changes at each start and stop; a wait from an earlier series ends without a sound.

    void Describe(Fields& fields) override {
        PlaySoundBase::Describe(fields);
        fields.Add("playInterval", playInterval);
        fields.Add("playIntervalSpread", playIntervalSpread);
    }

    void Queue(Handle<SceneObject> soundSource) {
        const float interval = std::max(Around(playInterval, playIntervalSpread), ShortestInterval);
        Wait(interval).Done(this, [this, soundSource, queuedIn = series] {
            if (queuedIn == series && soundSource) PlayAndQueueAgain(*soundSource);
        });
    }

    void PlayAndQueueAgain(SceneObject& soundSource) {
        PlaySound(soundSource);
        Queue(&soundSource);
    }
};

/// Speaks now and then while its unit lives.
class PlaySoundUnitVoice final : public PlaySoundWithIntervalBase {
    SoundType GetSoundType() const override { return SoundType::BattleSFX; }

    void Listen() override {
        auto* unit = FindSource<UnitViewBattle>();
        if (!unit) return;
        unit->OnSpawn.Add(this, [this, unit] { StartPlayingSound(unit->GetObject()); });
        unit->OnDeath.Add(this, [this] { StopPlayingSound(); });
    }
};

VORLEN_COMPONENT(PlaySoundOnUnitSpawn);
VORLEN_COMPONENT(PlaySoundOnUnitBaseAttack);
VORLEN_COMPONENT(PlaySoundOnUnitJetpackJump);
VORLEN_COMPONENT(PlaySoundOnUnitDeath);
VORLEN_COMPONENT(PlaySoundOnUnitMove);
VORLEN_COMPONENT(PlaySoundUnitVoice);

}  // namespace

}  // namespace Vorlen::Presentation
