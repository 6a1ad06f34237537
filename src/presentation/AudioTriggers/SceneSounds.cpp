/*
 * Holds the triggers for music, for objects being enabled and for button clicks.
 */
#include "engine/canvas/Widgets/Button.h"
#include "presentation/AudioTriggers/PlaySoundBase.h"

namespace Vorlen::Presentation {

namespace {

/// Loops for as long as its object lives.
class PlayMusic final : public PlaySoundOfType<SoundType::Music> {
    // The base makes OnCreate final, so Listen is the place to start. The base's OnDestroy stops
    // the loop.
    void Listen() override { StartPlayingSound(GetObject()); }
};

// Asks for its sound each time it is enabled, and takes the sound type from its template instead
// of a template argument.
class PlaySoundOnEnable final : public PlaySoundBase {
    SoundType soundType{};

    void Describe(Fields& fields) override {
        PlaySoundBase::Describe(fields);
        fields.Required("soundType", soundType);
    }

    SoundType GetSoundType() const override { return soundType; }
    void OnEnable() override { PlaySound(GetObject()); }
};

using PlaySoundOnButtonClick = PlaySoundOnEvent<Button, &Button::OnClick>;

VORLEN_COMPONENT(PlayMusic);
VORLEN_COMPONENT(PlaySoundOnEnable);
VORLEN_COMPONENT(PlaySoundOnButtonClick);

}  // namespace

}  // namespace Vorlen::Presentation
