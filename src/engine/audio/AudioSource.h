#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace Vorlen::inline Engine {

/// One run of a clip, from `Play` to its end. It follows unscaled time, so it ends whether or not anyone hears it.
struct Playback {
    enum class State { Playing, Paused, Finished, Stopped };

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    State state = State::Playing;
    double seconds = 0;  ///< Into the clip.
};

/// Plays one clip at a time, flat or from its object's place. It stops when it is disabled.
class AudioSource final : public Component {
public:
    /// These two count from the next `Play`.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    float pitch = 1;
    float volume = 1;
    /// When there are more sounds than the device can play, those of the lowest numbers are heard.
    int32_t priority = 0;
    bool positional = false;
    /// A positional sound is at full volume up to the first, and grows no fainter beyond the second; in metres.
    float minDistance = 1;
    float maxDistance = 500;

    void SetOutput(AudioMixer* outputMixer, std::string outputGroup);

    /// From the start of the clip.
    void Play();
    void Stop() { End(Playback::State::Stopped); }
    void SetPaused(bool paused);
    /// True from `Play` on, and false while paused.
    bool IsPlaying() const { return playback && playback->state == Playback::State::Playing; }

    /// Null unless it is playing or paused.
    std::shared_ptr<const Playback> CurrentPlayback() const { return playback; }
    /// With the mixer's share.
    float OutputGain() const;
    float OutputPitch() const;

    void Describe(Fields& fields) override;

private:
    friend class AudioScene;

    void OnDisable() override { Stop(); }
    void Advance(double seconds);
    void End(Playback::State state);

    Handle<AudioMixer> mixer;
    std::string group;
    std::shared_ptr<Playback> playback;
};

}  // namespace Vorlen::inline Engine
