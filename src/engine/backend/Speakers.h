#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace Vorlen::inline Engine {

struct AudioClip;
struct Playback;
class AudioSource;

/// Makes the current world, which must outlive it, audible: at the end of each frame it hands what plays to the sound
/// device. Without a device it says so once and does nothing.
class Speakers final : public Object {
public:
    /// A loopback device plays nowhere, and mixes only what `Record` asks for.
    enum class Kind { Device, Loopback };

    static constexpr size_t MaxVoices = 48;
    static constexpr int LoopbackRate = 44100;

    explicit Speakers(Kind kind = Kind::Device);
    ~Speakers() override;

    /// The next stretch of a loopback device's mix: left and right samples in turn.
    std::vector<float> Record(double seconds);

private:
    struct Device;

    struct Voice {
        std::shared_ptr<const Playback> playback;
        unsigned name = 0;
    };

    void Update();
    void ReleaseVoices(const std::vector<AudioSource*>& audible);
    void Play(const AudioSource& source);
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);

    std::unique_ptr<Device> device;
    std::vector<Voice> voices;
    std::map<std::shared_ptr<const AudioClip>, unsigned> buffers;
};

}  // namespace Vorlen::inline Engine
