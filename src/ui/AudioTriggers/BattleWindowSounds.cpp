/*
 * Plays the sounds of a battle and its results screen. Three of the triggers just tie an event of
 * a card or of the results to a sound, through PlaySoundOnEvent. The one for the outcome has code
 * of its own, because it must silence the music first.
 */
#include "core/Interfaces/IAudioManager.h"
#include "data/SharedData/BattleCard.h"
#include "presentation/AudioTriggers/PlaySoundBase.h"
#include "ui/Windows/BattleFlow/BattleResults.h"

namespace Vorlen::UI {

namespace {

/// Ends the battle's music with a fanfare or a lament.
class PlaySoundOnBattleResultsVisible final : public Presentation::PlaySoundOfType<SoundType::Music> {
    // Chooses the one event this trigger listens to, so a screen that sounds for both outcomes
    // needs two triggers.
    bool isVictoryTrigger = false;

    void Describe(Fields& fields) override {
        PlaySoundBase::Describe(fields);
        fields.Add("isVictoryTrigger", isVictoryTrigger);
    }

    void Listen() override {
        auto* results = FindSource<BattleResults>();
        if (!results) return;
        (isVictoryTrigger ? results->OnShowingVictory : results->OnShowingDefeat).Add(this, [this] {
            // The order matters: the sound played next is of type Music itself, and stopping
            // afterwards would cut it off too.
            Services::AudioManager().StopPlayersWithType(SoundType::Music);
            PlaySound(GetObject());
        });
    }
};

using PlaySoundOnCardBecomeAvailable = Presentation::PlaySoundOnEvent<BattleCard, &BattleCard::OnCanUseChange>;
using PlaySoundOnResourcesCalc = Presentation::PlaySoundOnEvent<BattleResults, &BattleResults::OnGainResources>;
using PlaySoundOnStarsCalc = Presentation::PlaySoundOnEvent<BattleResults, &BattleResults::OnStarGained>;

VORLEN_COMPONENT(PlaySoundOnBattleResultsVisible);
VORLEN_COMPONENT(PlaySoundOnCardBecomeAvailable);
VORLEN_COMPONENT(PlaySoundOnResourcesCalc);
VORLEN_COMPONENT(PlaySoundOnStarsCalc);

}  // namespace

}  // namespace Vorlen::UI
