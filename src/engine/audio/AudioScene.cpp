/*
 * Keeps the lists of enabled listeners and of sources in play, and moves every playing source on
 * at the start of each frame. Listeners enter and leave by being enabled and disabled; sources do
 * so themselves in `Play` and `End`.
 */
#include "engine/audio/AudioScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace Vorlen::inline Engine {

VORLEN_COMPONENT(AudioListener);

void AudioListener::OnEnable() {
    AudioScene::Current().listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(AudioScene::Current().listeners, this);
}

AudioScene::AudioScene() {
    World::Current().OnFrameStart.Add(this, &AudioScene::Advance);
}

AudioScene& AudioScene::Current() {
    return World::Current().System<AudioScene>();
}

void AudioScene::Advance() {
    // Walks a copy, because a source that reaches its end removes itself from `sources` during the
    // loop.
    for (AudioSource* source : std::vector(sources)) source->Advance(Time::UnscaledDelta());
}

}  // namespace Vorlen::inline Engine
