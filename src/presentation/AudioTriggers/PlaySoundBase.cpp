/*
 * Turns a trigger's template values into sound requests for the audio manager. OnCreate warms up
 * the clips and then lets the subclass subscribe in Listen. Its handlers call PlaySound for single
 * sounds or StartPlayingSound for a loop. Each call first draws against the chance, then builds a
 * request with a random clip and pitch. The id of a running loop is kept here, so that it can be
 * stopped on request, on replacement or on destruction.
 */
#include "presentation/AudioTriggers/PlaySoundBase.h"

#include "core/Interfaces/IAudioManager.h"
#include "core/Services.h"
#include "core/Timers/Timers.h"
#include "engine/base/Random.h"

namespace Vorlen::Presentation {

namespace {

/// In seconds; a sound with a delay up to this plays at once.
constexpr float NegligibleDelay = 0.001f;

}  // namespace

void PlaySoundBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("clipToPlay", clipToPlay);
    fields.Add("clipsToPlay", clipsToPlay);
    fields.Add("playSoundChancePercent", playSoundChancePercent);
    fields.Add("delayOffset", delayOffset);
    fields.Add("delayOffsetSpread", delayOffsetSpread);
    fields.Add("timeUnscaledDelay", timeUnscaledDelay);
    fields.Add("pitch", pitch);
    fields.Add("pitchSpread", pitchSpread);
    fields.Add("volume", volume);
    fields.Add("priority", priority);
    fields.Add("fadeInOutDuration", fadeInOutDuration);
}

void PlaySoundBase::OnCreate() {
    IAudioManager& audio = Services::AudioManager();
    if (clipToPlay.HasValue()) audio.WarmUp(clipToPlay);
    for (const LinkToAudioClip& clip : clipsToPlay) audio.WarmUp(clip);
    // Comes last because an override may play at once, as PlayMusic does.
    Listen();
}

void PlaySoundBase::PlaySound(SceneObject& soundSource) {
    if (!CheckPlaySoundChance()) return;
    // Captures the finished request and not this trigger. Clip, pitch and starting position are
    // therefore settled now, not after the delay.
    const auto play = [request = GetSFXData(soundSource)] { Services::AudioManager().PlayOnce(request); };
    // An offset of 0.2 with a spread of 0.3 gives -0.1 to 0.5 seconds; a negative result plays at
    // once.
    const float delay = Around(delayOffset, delayOffsetSpread);
    if (delay <= NegligibleDelay) return play();
    // The sound is heard even when its trigger has gone in the meantime.
    Wait(delay).Done(Object::Process(), play);
}

void PlaySoundBase::StartPlayingSound(SceneObject& soundSource) {
    // A failed draw leaves a loop that is already running untouched.
    if (!CheckPlaySoundChance()) return;
    const SFXData request = GetSFXData(soundSource);
    // Must come before the new id is stored, or the old loop could no longer be stopped.
    StopPlayingSound();
    IAudioManager& audio = Services::AudioManager();
    loopPlayer = &audio;
    currentlyPlayingSound = audio.PlayLoop(request);
}

void PlaySoundBase::StopPlayingSound() {
    // Clearing the id first makes a second call do nothing, such as the one from OnDestroy after
    // an explicit stop.
    const auto id = std::exchange(currentlyPlayingSound, std::nullopt);
    if (id && loopPlayer) loopPlayer->StopLoop(*id);
}

IPromise<> PlaySoundBase::Wait(float seconds) const {
    return timeUnscaledDelay ? Timers::Instance().WaitUnscaled(seconds) : Timers::Instance().Wait(seconds);
}

float PlaySoundBase::Around(float middle, float spread) {
    return Random::Range(middle - spread, middle + spread);
}

SFXData PlaySoundBase::GetSFXData(SceneObject& soundSource) const {
    // An int, so that Range is called with whole numbers. Its upper bound must be exclusive here,
    // as clipCount is one past the last index.
    const auto clipCount = static_cast<int>(clipsToPlay.size());
    return {
        .linkToAudioClip = clipCount > 0 ? clipsToPlay[Random::Range(0, clipCount)] : clipToPlay,
        .source = &soundSource,
        .sourcePosition = soundSource.Position(),
        .type = GetSoundType(),
        .pitch = Around(pitch, pitchSpread),
        .volume = volume,
        .priority = priority,
        .fadeInOutDuration = fadeInOutDuration,
    };
}

bool PlaySoundBase::CheckPlaySoundChance() const {
    // A setting of 25 compares the draw with 0.25. The comparison is strict, so at 0 percent even
    // a draw of 0 fails.
    return Random::Value() < playSoundChancePercent / 100;
}

}  // namespace Vorlen::Presentation
