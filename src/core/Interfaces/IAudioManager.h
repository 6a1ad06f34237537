#pragma once

#include <cstdint>

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/SFXData.h"
#include "data/SharedData/MetaEnums.h"

namespace Vorlen::inline Core {

class IBundlesManager;
class ILocalCacheManager;

/// Plays sounds and music, at the volumes that the device stores.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual void Init(IBundlesManager& bundlesManager, ILocalCacheManager& localCacheManager) = 0;

    virtual float SfxVolume() const = 0;
    virtual void SetSfxVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;

    /// Loads a clip ahead of use; before `Init`, the request is kept.
    virtual void WarmUp(const LinkToAudioClip& linkToAudioClip) = 0;
    virtual void PlayOnce(const SFXData& sfxData) = 0;
    /// Answers the id to stop it by, or -1.
    virtual int32_t PlayLoop(const SFXData& sfxData) = 0;

    /// These fade out.
    virtual void StopLoop(int32_t requestId) = 0;
    virtual void StopAll() = 0;
    virtual void StopPlayersWithType(SoundType playerType) = 0;
};

}  // namespace Vorlen::inline Core
