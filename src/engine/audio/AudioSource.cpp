/*
 * Runs one playback at a time and keeps its clock. `Play` makes a fresh `Playback` and lists the
 * source in the audio scene, which then calls `Advance` each frame until `End` takes it off the
 * list. The playback is shared, so whoever holds it can still read how it ended.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioScene.h"
#include "engine/base/Math.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(AudioSource);

namespace {

/// A clip at a pitch of 0 would never end.
constexpr float LowestPitch = 0.05f;

}  // namespace

void AudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("minDistance", minDistance);
    fields.Add("maxDistance", maxDistance);
}

void AudioSource::SetOutput(AudioMixer* outputMixer, std::string outputGroup) {
    mixer = outputMixer;
    group = std::move(outputGroup);
}

void AudioSource::Play() {
    // Comes before the checks, so a `Play` that cannot start still ends the earlier run. It also
    // keeps the source from being listed twice.
    Stop();
    // A clip without samples has length 0, which the `fmod` in `Advance` could not handle.
    if (!clip || clip->samples.empty() || !IsActiveAndEnabled()) return;
    playback = std::make_shared<Playback>(Playback{clip, loop});
    AudioScene::Current().sources.push_back(this);
}

void AudioSource::SetPaused(bool paused) {
    // A paused source stays listed and keeps its place in the clip.
    if (playback) playback->state = paused ? Playback::State::Paused : Playback::State::Playing;
}

float AudioSource::OutputGain() const {
    // Just the source's own volume is limited to 1; a mixer group above 0 decibels can still take
    // the result higher.
    return Clamp01(volume) * (mixer ? mixer->GainOf(group) : 1);
}

float AudioSource::OutputPitch() const {
    // The limit applies to the product, so a negative pitch is raised to it too.
    return std::max(LowestPitch, pitch * (mixer ? mixer->PitchOf(group) : 1));
}

void AudioSource::Advance(double seconds) {
    if (!IsPlaying()) return;
    // Counts seconds of the clip: half a second at pitch 2 moves it on by one.
    playback->seconds += seconds * OutputPitch();
    const double length = playback->clip->Seconds();
    if (playback->loop) {
        // Keeps what ran over the end: 2.1 in a clip of 2 seconds goes on at 0.1, so loops do not
        // drift.
        playback->seconds = std::fmod(playback->seconds, length);
    } else if (playback->seconds >= length) {
        End(Playback::State::Finished);
    }
}

void AudioSource::End(Playback::State state) {
    if (!playback) return;
    // Clears the member first, then leaves the final state in the object that others may hold. A
    // second call finds null and does nothing.
    std::exchange(playback, nullptr)->state = state;
    std::erase(AudioScene::Current().sources, this);
}

}  // namespace Vorlen::inline Engine
