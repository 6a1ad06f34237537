#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

class AudioSource;

/// The ears of the scene, usually on the camera. Without any, positional sounds are heard flat.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// What there is to hear in the world.
class AudioScene final : public Object {
public:
    AudioScene();

    static AudioScene& Current();

    /// Those that are playing or paused, oldest first.
    const std::vector<AudioSource*>& Sources() const { return sources; }
    /// The one that was enabled last, or null.
    const AudioListener* Listener() const { return listeners.empty() ? nullptr : listeners.back(); }

private:
    friend class AudioListener;
    friend class AudioSource;

    void Advance();

    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
};

}  // namespace Vorlen::inline Engine
