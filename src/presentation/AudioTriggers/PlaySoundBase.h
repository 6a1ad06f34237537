#pragma once

#include "core/Promises/IPromise.h"
#include "data/SharedData/DTO/SFXData.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Core {
class IAudioManager;
}

namespace Vorlen::Presentation {

/// Answers an event with a sound, varied at random within the bounds that its template gives.
class PlaySoundBase : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// Runs once, after the clips are warmed up.
    virtual void Listen() {}
    virtual SoundType GetSoundType() const = 0;

    /// On this object, or else on the nearest parent. Logs an error and answers with null when there is none.
    template <class Source>
    Source* FindSource() const {
        Source* found = GetComponentInParent<Source>();
        if (!found) Log::Error("{0} on '{1}' has nothing to listen to", ComponentName(), GetObject().Path());
        return found;
    }

    void PlaySound(SceneObject& soundSource);
    /// A loop, in place of any that this trigger runs.
    void StartPlayingSound(SceneObject& soundSource);
    void StopPlayingSound();

    /// In real time or in game time, as the template says.
    IPromise<> Wait(float seconds) const;
    static float Around(float middle, float spread);

private:
    void OnCreate() final;
    void OnDestroy() final { StopPlayingSound(); }

    SFXData GetSFXData(SceneObject& soundSource) const;
    bool CheckPlaySoundChance() const;

    LinkToAudioClip clipToPlay;
    std::vector<LinkToAudioClip> clipsToPlay;  ///< If there are any, one of them plays in place of `clipToPlay`.
    float playSoundChancePercent = 100;
    float delayOffset = 0;
    float delayOffsetSpread = 0;
    bool timeUnscaledDelay = false;
    float pitch = 1;
    float pitchSpread = 0;
    float volume = 0.7f;
    int32_t priority = 0;
    float fadeInOutDuration = 0.1f;

    std::optional<int32_t> currentlyPlayingSound;
    Handle<IAudioManager> loopPlayer;  ///< Kept, since teardown asks for no service.
};

/// A trigger whose sounds are all of one type.
template <SoundType Type>
class PlaySoundOfType : public PlaySoundBase {
    SoundType GetSoundType() const final { return Type; }
};

/// Plays one sound at its source's object each time the source raises that event.
template <class Source, auto SourceEvent, SoundType Type = SoundType::UISFX>
class PlaySoundOnEvent final : public PlaySoundOfType<Type> {
    void Listen() override {
        Source* source = this->template FindSource<Source>();
        if (!source) return;
        SceneObject* place = &dynamic_cast<Component*>(source)->GetObject();
        (source->*SourceEvent).Add(this, [this, place] { this->PlaySound(*place); });
    }
};

}  // namespace Vorlen::Presentation
