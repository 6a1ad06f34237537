/*
 * Runs a single request at a time on one audio source. Play copies the request's settings to the
 * source, and OnUpdate then moves the fade along and keeps the player at its source object. A
 * player is not freed by Fade or EndFade but by the first update that finds the audio source no
 * longer playing.
 */
#include "presentation/AudioManager/AudioPlayer.h"

#include "core/Helpers/FloatUtil.h"
#include "engine/base/Math.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(AudioPlayer);

namespace {

constexpr float InstantFadeSeconds = 0.01f;
constexpr float FlatMaxDistance = 10000;

}  // namespace

Vector3 AudioPlayer::PositionOf(const SFXData& request) {
    return request.source ? request.source->Position() : request.sourcePosition;
}

void AudioPlayer::OnCreate() {
    audioSource = GetComponent<AudioSource>();
}

void AudioPlayer::Play(int32_t id, const SFXData& request, std::shared_ptr<const AudioClip> clip, bool loop) {
    requestId = id;
    sfxData = request;
    GetObject().SetPosition(PositionOf(request));

    AudioSource& source = *audioSource;
    source.clip = std::move(clip);
    source.loop = loop;
    source.pitch = request.pitch;
    source.volume = request.volume;
    source.priority = request.priority;
    source.positional = request.type == SoundType::BattleSFX;
    // The manager takes players only from the pool of the request's type, so a battle player keeps
    // the distance its template gave it.
    if (!source.positional) source.maxDistance = FlatMaxDistance;
    source.Play();
    // SetPaused also reaches idle players. A flag left over from that would make OnUpdate return
    // early, and the player would never be freed.
    isPaused = false;
    Fade(request.volume);
}

void AudioPlayer::Fade(float targetVolume) {
    volumeTo = Clamp01(targetVolume);
    // Such short fades end at once, which also keeps the divisor in OnUpdate above zero.
    if (sfxData.fadeInOutDuration <= InstantFadeSeconds) return EndFade();
    fadingInProgress = true;
    volumeFrom = audioSource->volume;
    timeFrom = Time::Real();
    timeTo = timeFrom + sfxData.fadeInOutDuration;
}

void AudioPlayer::EndFade() {
    fadingInProgress = false;
    audioSource->volume = volumeTo;
    if (FloatUtil::ApproximatelyEquals(volumeTo, 0)) audioSource->Stop();
}

void AudioPlayer::SetPaused(bool paused) {
    isPaused = paused;
    audioSource->SetPaused(paused);
}

void AudioPlayer::OnUpdate() {
    // A paused player leaves before its source is checked, so a pause cannot free it. Real time
    // runs on meanwhile, and a fade that was due during the pause ends on the first update after
    // it.
    if (!IsPlaying() || isPaused) return;
    if (!audioSource->IsPlaying()) {
        requestId = NoRequest;
        audioSource->clip = nullptr;
        sfxData = {};
        return;
    }

    if (const double now = Time::Real(); fadingInProgress && now > timeTo) {
        EndFade();
    } else if (fadingInProgress) {
        // Fading from 0.8 to 0 between seconds 10 and 10.5, the volume at 10.25 is 0.4.
        audioSource->volume = Lerp(volumeFrom, volumeTo, static_cast<float>((now - timeFrom) / (timeTo - timeFrom)));
    }
    if (sfxData.source) GetObject().SetPosition(sfxData.source->Position());
}

}  // namespace Vorlen::Presentation
