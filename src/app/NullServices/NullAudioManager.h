/*
 * A silent audio service that drops what it is given and reports both volumes as 0.
 */
#pragma once

#include "core/Interfaces/IAudioManager.h"
#include "engine/scene/Component.h"

namespace Vorlen::App {

/// Plays nothing.
class NullAudioManager : public Component, public IAudioManager {
public:
    void Init(IBundlesManager&, ILocalCacheManager&) override {}
    // Stays 0 whatever SetSfxVolume was given.
    float SfxVolume() const override { return {}; }
    void SetSfxVolume(float) override {}
    float MusicVolume() const override { return {}; }
    void SetMusicVolume(float) override {}
    void WarmUp(const LinkToAudioClip&) override {}
    void PlayOnce(const SFXData&) override {}
    // No loop starts, so the id is a fixed -1, which StopLoop accepts without effect.
    int32_t PlayLoop(const SFXData&) override { return -1; }
    void StopLoop(int32_t) override {}
    void StopAll() override {}
    void StopPlayersWithType(SoundType) override {}
};

}  // namespace Vorlen::App
