/*
 * Plays the audio scene through OpenAL, giving each audible playback a voice, which is an OpenAL
 * source. On each draw the sources are ranked, voices no longer wanted are deleted, and the rest
 * are started or brought up to date. Voices are found by playback and buffers by clip, so a clip
 * heard again is not uploaded again. Without a context the draw event is never subscribed to, and
 * no voice is made.
 */
#include "engine/backend/Speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace Vorlen::inline Engine {

namespace {

ALint StateOf(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

/// As the listener has it: to the right, above and ahead.
Vector3 PlaceOf(const AudioSource& source) {
    const AudioListener* listener = AudioScene::Current().Listener();
    // The origin is the listener's own place, so such a source is heard without direction.
    if (!listener || !source.positional) return Vector3(0);
    const SceneObject& ears = listener->GetObject();
    const Vector3 offset = source.GetObject().Position() - ears.Position();
    // The dot products turn a world offset into the listener's axes: a source 3 units to its right
    // gives (3, 0, 0) whichever way it faces.
    return Vector3(glm::dot(offset, ears.Right()), glm::dot(offset, ears.Up()), glm::dot(offset, ears.Forward()));
}

void Follow(const AudioSource& source, ALuint voice) {
    const Vector3 place = PlaceOf(source);
    alSource3f(voice, AL_POSITION, place.x, place.y, -place.z);  // The library's world is right-handed.
    alSourcef(voice, AL_REFERENCE_DISTANCE, source.minDistance);
    alSourcef(voice, AL_MAX_DISTANCE, source.maxDistance);
    alSourcef(voice, AL_GAIN, source.OutputGain());
    alSourcef(voice, AL_PITCH, source.OutputPitch());

    const ALint state = StateOf(voice);
    // A stopped voice is left alone: it has run out, and playing it would start the clip again
    // from the beginning.
    if (source.IsPlaying() && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(voice);
    if (!source.IsPlaying() && state == AL_PLAYING) alSourcePause(voice);
}

}  // namespace

// Either pointer stays null when its step fails, and the later steps are then skipped, so
// `context` alone tells whether there is sound.
struct Speakers::Device {
    explicit Device(Kind kind) {
        // Pairs of name and value, ended by 0. A loopback context has no hardware to take a format
        // from, so it must be told one.
        const ALCint loopback[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   LoopbackRate,
                                   0};
        handle = kind == Kind::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (handle) context = alcCreateContext(handle, kind == Kind::Loopback ? loopback : nullptr);
        if (context) alcMakeContextCurrent(context);
    }

    ~Device() {
        // The context is released before it is destroyed, and the device closes last because it
        // cannot be closed while it has contexts.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

Speakers::Speakers(Kind kind) : device(std::make_unique<Device>(kind)) {
    if (device->context) {
        World::Current().OnDraw.Add(this, &Speakers::Update);
    } else {
        Log::Info("There is no sound device; the game runs silently");
    }
}

// `device` is destroyed after this body, so the context still exists here. Voices go first, as a
// buffer cannot be deleted while a source uses it.
Speakers::~Speakers() {
    for (const Voice& voice : voices) alDeleteSources(1, &voice.name);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

// For a loopback device only. Rendering is what moves its time on, so each call continues where
// the last ended. There are two floats a frame, left then right, and a part of a frame is cut off.
std::vector<float> Speakers::Record(double seconds) {
    const auto frames = static_cast<ALCsizei>(seconds * LoopbackRate);
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(device->handle, samples.data(), frames);
    return samples;
}

void Speakers::Update() {
    std::vector<AudioSource*> audible = AudioScene::Current().Sources();
    // The lowest number comes first and outlives the cut to `MaxVoices`. A stable sort keeps
    // equals in the scene's order, so they do not take voices from each other at random.
    std::ranges::stable_sort(audible, {}, &AudioSource::priority);
    audible.resize(std::min(audible.size(), MaxVoices));
    ReleaseVoices(audible);
    for (const AudioSource* source : audible) Play(*source);
}

void Speakers::ReleaseVoices(const std::vector<AudioSource*>& audible) {
    // A finished playback keeps its voice until the sound ends, even beyond `MaxVoices`. Any other
    // needs an audible source that still holds that very playback.
    std::erase_if(voices, [&](const Voice& voice) {
        // The device runs a little behind the game, so a clip that has finished there may still be ringing here.
        const bool keep = voice.playback->state == Playback::State::Finished
                              ? StateOf(voice.name) == AL_PLAYING
                              : std::ranges::count(audible, voice.playback, &AudioSource::CurrentPlayback) > 0;
        if (!keep) alDeleteSources(1, &voice.name);
        return !keep;
    });
}

// The source must have a playback, as it is read without a check. A new playback of the same
// source gets a voice of its own.
void Speakers::Play(const AudioSource& source) {
    const std::shared_ptr<const Playback> playback = source.CurrentPlayback();
    auto voice = std::ranges::find(voices, playback, &Voice::playback);
    if (voice == voices.end()) {
        voice = voices.insert(voice, {playback});
        alGenSources(1, &voice->name);
        alSourcei(voice->name, AL_BUFFER, static_cast<ALint>(BufferOf(playback->clip)));
        alSourcei(voice->name, AL_LOOPING, playback->loop);
        // `PlaceOf` gives positions as the listener has them, so OpenAL must not subtract its own
        // listener's.
        alSourcei(voice->name, AL_SOURCE_RELATIVE, AL_TRUE);
        // A playback that is given a voice midway, such as after losing one to a higher priority,
        // joins at its current time.
        alSourcef(voice->name, AL_SEC_OFFSET, static_cast<float>(playback->seconds));
    }
    Follow(source, voice->name);
}

unsigned Speakers::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // A new clip gets an entry of 0, which is never the name of a generated buffer, so 0 means not
    // uploaded yet.
    ALuint& buffer = buffers[clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        const auto bytes = static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t));
        // OpenAL copies the samples. They must be mono, since it does not place stereo buffers in
        // space.
        alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(), bytes, clip->sampleRate);
    }
    return buffer;
}

}  // namespace Vorlen::inline Engine
