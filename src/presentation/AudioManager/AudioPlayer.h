#pragma once

#include "data/SharedData/DTO/SFXData.h"
#include "engine/audio/AudioSource.h"

namespace Vorlen::Presentation {

/// One of the audio manager's pooled voices: plays a request, follows its source and fades it out.
class AudioPlayer final : public Component {
public:
    static constexpr int32_t NoRequest = -1;

    /// Stays true while it fades or is paused; until then it takes no other request.
    bool IsPlaying() const { return requestId != NoRequest; }
    int32_t RequestId() const { return requestId; }
    const LinkToAudioClip& ClipLink() const { return sfxData.linkToAudioClip; }
    AudioSource& Source() const { return *audioSource; }

    void Play(int32_t id, const SFXData& request, std::shared_ptr<const AudioClip> clip, bool loop);
    /// Over the request's fade duration, in real time. The sound stops when it reaches 0.
    void Fade(float targetVolume);
    void SetPaused(bool paused);

    /// Where a request sounds: at its source while that exists.
    static Vector3 PositionOf(const SFXData& request);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void EndFade();

    Handle<AudioSource> audioSource;
    int32_t requestId = NoRequest;
    SFXData sfxData;
    bool fadingInProgress = false;
    float volumeFrom = 0;
    float volumeTo = 0;
    double timeFrom = 0;
    double timeTo = 0;
    bool isPaused = false;
};

}  // namespace Vorlen::Presentation
