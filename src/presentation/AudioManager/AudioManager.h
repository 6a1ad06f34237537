#pragma once

#include "core/Interfaces/IAudioManager.h"
#include "presentation/AudioManager/AudioPlayer.h"

namespace Vorlen::Presentation {

/// Plays every sound of the game, from a fixed pool of players for each sound type, and keeps the player's volumes.
class AudioManager final : public Component, public IAudioManager {
public:
    struct SoundSetting {
        SoundType type{};
        std::string mixerGroup;
        /// How many copies of one clip may play close together.
        int32_t maxSimultaneousSounds = 0;
        std::string volumePropertyName;
        std::string audioPlayerTemplateName;
        int32_t poolCapacity = 0;

        float defaultVolume = 0;  ///< Decibels.
        std::vector<Handle<AudioPlayer>> allPlayers;

        void Describe(Fields& fields);
    };

    struct AudioSettings {
        static constexpr std::string_view TypeName = "Vorlen.AudioManager.AudioManager+AudioSettings";

        float sfxVolume = 1;
        float musicVolume = 1;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void Init(IBundlesManager& bundles, ILocalCacheManager& cache) override;
    float SfxVolume() const override { return audioSettings.sfxVolume; }
    void SetSfxVolume(float volume) override;
    float MusicVolume() const override { return audioSettings.musicVolume; }
    void SetMusicVolume(float volume) override;
    void WarmUp(const LinkToAudioClip& linkToAudioClip) override;
    void PlayOnce(const SFXData& sfxData) override { Play(sfxData, false); }
    /// The id names this request alone, so stopping it late stops nothing else.
    int32_t PlayLoop(const SFXData& sfxData) override { return Play(sfxData, true); }
    void StopLoop(int32_t requestId) override;
    void StopAll() override;
    void StopPlayersWithType(SoundType playerType) override;

    void OnBattleSpeedChanged(float speedMultiplier);
    void SetPaused(bool paused, SoundType type);

private:
    void OnCreate() override;
    void MakePlayers(SoundSetting& setting);

    bool IsInited() const { return bundlesManager && localCacheManager; }
    const SoundSetting& GetSetting(SoundType type) const;
    void SetVolume(SoundType type, float value);
    void ApplyVolumes();
    void SaveVolumes();
    std::shared_ptr<const AudioClip> GetAudioClip(const LinkToAudioClip& link);
    int32_t Play(const SFXData& sfxData, bool loop);
    int32_t CountSimilarSounds(const SFXData& sfxData) const;
    AudioPlayer* FindFreePlayer(const SoundSetting& setting);

    Handle<AudioMixer> mainAudioMixer;
    std::string x1SpeedSnapShot;
    std::string x2SpeedSnapShot;
    std::string x3SpeedSnapShot;
    float similarSoundDetectionDistance = 50;
    std::vector<SoundSetting> soundSettings;

    std::vector<LinkToAudioClip> warmupOnInit;
    Handle<IBundlesManager> bundlesManager;
    Handle<ILocalCacheManager> localCacheManager;
    std::map<std::string, std::shared_ptr<const AudioClip>> clipsCache;
    AudioSettings audioSettings;
    int32_t freePlayersWarningsCount = 0;
    int32_t freePlayersWarningsNextLog = 1;
    int32_t lastRequestId = 0;  ///< Ids name requests, not players, so an old id stops no later sound of its player.
};

}  // namespace Vorlen::Presentation
