/*
 * Plays sounds through pools of AudioPlayer objects, one pool for each configured sound type, and
 * sets the mixer's volumes from saved settings. OnCreate fills the pools, and Init then supplies
 * the bundles and the cache that playing and saving need. Until Init, warm-ups are queued, play
 * requests are refused and volume changes are held in memory only. A play request finds its clip,
 * is checked against the limit on similar sounds, takes a free player and gets a new id, by which
 * a loop can later be stopped.
 */
#include "presentation/AudioManager/AudioManager.h"

#include "core/Helpers/TimeManager.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ILocalCacheManager.h"
#include "engine/base/Math.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(AudioManager);

void AudioManager::SoundSetting::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("mixerGroup", mixerGroup);
    fields.Required("maxSimultaneousSounds", maxSimultaneousSounds);
    fields.Required("volumePropertyName", volumePropertyName);
    fields.Required("audioPlayerTemplateName", audioPlayerTemplateName);
    fields.Required("poolCapacity", poolCapacity);
}

void AudioManager::AudioSettings::Describe(Fields& fields) {
    fields.Add("sfxVolume", sfxVolume);
    fields.Add("musicVolume", musicVolume);
}

void AudioManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("mainAudioMixer", mainAudioMixer);
    fields.Add("x1SpeedSnapShot", x1SpeedSnapShot);
    fields.Add("x2SpeedSnapShot", x2SpeedSnapShot);
    fields.Add("x3SpeedSnapShot", x3SpeedSnapShot);
    fields.Add("similarSoundDetectionDistance", similarSoundDetectionDistance);
    fields.Add("soundSettings", soundSettings);
}

void AudioManager::OnCreate() {
    for (SoundSetting& setting : soundSettings) MakePlayers(setting);
    // Only battle sounds follow the game's pause; music and interface sounds play on.
    TimeManager::OnPauseStateUpdate.Add(this, [this](bool paused) { SetPaused(paused, SoundType::BattleSFX); });
}

// Copies the template's player poolCapacity times, as children of this object. The pool never
// grows afterwards, so the capacity caps how many sounds of the type can play at once. Without a
// template the pool stays empty and requests of this type find no free player.
void AudioManager::MakePlayers(SoundSetting& setting) {
    const auto resource = Resources::Load<Template>(setting.audioPlayerTemplateName);
    const AudioPlayer* original = resource ? resource->Root().GetComponent<AudioPlayer>() : nullptr;
    if (!original) return Log::Error("There is no audio player template '{0}'", setting.audioPlayerTemplateName);
    for (int32_t index = 0; index < setting.poolCapacity; ++index) {
        AudioPlayer* player = Instantiate(*original, &GetObject());
        player->GetObject().SetName(Format("{0}_{1}_{2}", original->GetObject().Name(), setting.type, index));
        setting.allPlayers.emplace_back(player);
    }
}

void AudioManager::Init(IBundlesManager& bundles, ILocalCacheManager& cache) {
    bundlesManager = &bundles;
    localCacheManager = &cache;
    // Writes the defaults first when nothing is saved yet, so that the Load below has something to
    // read.
    if (!cache.FileExists<AudioSettings>()) cache.Save(AudioSettings(), true);
    for (SoundSetting& setting : soundSettings) {
        // Must be read before ApplyVolumes, which writes to the same mixer property. The level
        // found here is what a volume of 1 stands for.
        setting.defaultVolume = mainAudioMixer->GetFloat(setting.volumePropertyName).value_or(0);
    }
    audioSettings = cache.Load<AudioSettings>();
    ApplyVolumes();
    // The exchange empties the queue. Loading works from here on because bundlesManager is set
    // above, and the clips end up in clipsCache.
    for (const LinkToAudioClip& link : std::exchange(warmupOnInit, {})) GetAudioClip(link);
}

void AudioManager::SetSfxVolume(float volume) {
    audioSettings.sfxVolume = volume;
    SaveVolumes();
}

void AudioManager::SetMusicVolume(float volume) {
    audioSettings.musicVolume = volume;
    SaveVolumes();
}

void AudioManager::SaveVolumes() {
    // Until `Init` the mixer's own levels are still to be read, and there is nowhere to save.
    if (!IsInited()) return;
    ApplyVolumes();
    localCacheManager->Save(audioSettings, true);
}

void AudioManager::ApplyVolumes() {
    SetVolume(SoundType::Music, audioSettings.musicVolume);
    SetVolume(SoundType::BattleSFX, audioSettings.sfxVolume);
    SetVolume(SoundType::UISFX, audioSettings.sfxVolume);
}

// Maps a volume from 0 to 1 onto the mixer's decibels, relative to the type's default level. With
// a default of -5, a value of 1 gives -5, 0.5 gives about -18.9, and anything above 0 but below
// 0.001 is treated as 0.001, about -143. Zero skips the formula, as it has no logarithm.
void AudioManager::SetVolume(SoundType type, float value) {
    const SoundSetting& setting = GetSetting(type);
    // The logarithm is the natural one, so half way is about 14 dB down.
    const float decibels =
        value == 0 ? AudioMixer::SilentDecibels : 20 * std::log(Clamp(value, 0.001f, 1.0f)) + setting.defaultVolume;
    mainAudioMixer->SetFloat(setting.volumePropertyName, decibels);
}

// For an unconfigured type this answers with an empty setting, not a failure. Its limit of 0
// similar sounds makes Play refuse the request, and its empty pool makes the loops over players do
// nothing.
const AudioManager::SoundSetting& AudioManager::GetSetting(SoundType type) const {
    const auto found = std::ranges::find(soundSettings, type, &SoundSetting::type);
    if (found != soundSettings.end()) return *found;
    Log::Error("unconfigured sound type: {0}", type);
    static const SoundSetting none;
    return none;
}

void AudioManager::WarmUp(const LinkToAudioClip& linkToAudioClip) {
    if (!linkToAudioClip.HasValue()) return;
    if (IsInited()) {
        GetAudioClip(linkToAudioClip);
    } else {
        warmupOnInit.push_back(linkToAudioClip);
    }
}

std::shared_ptr<const AudioClip> AudioManager::GetAudioClip(const LinkToAudioClip& link) {
    if (const auto found = clipsCache.find(link.LinkedObjectId()); found != clipsCache.end()) return found->second;
    auto clip = bundlesManager->GetByLink<AudioClip>(link);
    // A failed load is not cached, so the next request for the clip tries again.
    if (clip) clipsCache.emplace(link.LinkedObjectId(), clip);
    return clip;
}

int32_t AudioManager::Play(const SFXData& sfxData, bool loop) {
    if (!IsInited()) {
        Log::Warning("AudioManager not inited, can't play sound");
        return AudioPlayer::NoRequest;
    }
    auto clip = GetAudioClip(sfxData.linkToAudioClip);
    if (!clip) {
        Log::Error("AudioManager: clip you trying to play is null {0}", sfxData.linkToAudioClip);
        return AudioPlayer::NoRequest;
    }
    const SoundSetting& setting = GetSetting(sfxData.type);
    // Checked before a player is looked for, so a sound refused for its copies does not count
    // towards the warnings about an exhausted pool.
    if (CountSimilarSounds(sfxData) >= setting.maxSimultaneousSounds) return AudioPlayer::NoRequest;
    AudioPlayer* player = FindFreePlayer(setting);
    if (!player) return AudioPlayer::NoRequest;

    player->Source().SetOutput(mainAudioMixer.Get(), setting.mixerGroup);
    // Ids start at 1 and count up, which keeps them apart from NoRequest, -1.
    player->Play(++lastRequestId, sfxData, std::move(clip), loop);
    return lastRequestId;
}

// Counts the players, in the pools of all types, that are busy with the same clip. For battle
// sounds only those nearer than similarSoundDetectionDistance count. Squared lengths are compared,
// which saves the root: at a distance of 50 the limit is 2500, so an offset of (30, 40, 0) is just
// outside. Players that are paused or fading out still count.
int32_t AudioManager::CountSimilarSounds(const SFXData& sfxData) const {
    // A flat sound is heard alike wherever its source stands, as the cards of a hand that all light up at once.
    const bool heardEverywhere = sfxData.type != SoundType::BattleSFX;
    const Vector3 position = AudioPlayer::PositionOf(sfxData);
    int32_t count = 0;
    for (const SoundSetting& setting : soundSettings) {
        for (const auto& player : setting.allPlayers) {
            if (!player->IsPlaying() || player->ClipLink() != sfxData.linkToAudioClip) continue;
            const Vector3 offset = player->GetObject().Position() - position;
            const float reach = similarSoundDetectionDistance * similarSoundDetectionDistance;
            if (heardEverywhere || glm::dot(offset, offset) < reach) ++count;
        }
    }
    return count;
}

AudioPlayer* AudioManager::FindFreePlayer(const SoundSetting& setting) {
    for (const auto& player : setting.allPlayers) {
        if (!player->IsPlaying()) return player.Get();
    }
    // The threshold doubles with each warning, so the log gets the 1st, 2nd, 4th, 8th failure and
    // so on, not one line per lost sound.
    if (++freePlayersWarningsCount >= freePlayersWarningsNextLog) {
        Log::Warning("AudioManager: no free players available (x{0})", freePlayersWarningsCount);
        freePlayersWarningsNextLog *= 2;
    }
    return nullptr;
}

void AudioManager::StopLoop(int32_t requestId) {
    for (const SoundSetting& setting : soundSettings) {
        for (const auto& player : setting.allPlayers) {
            // Idle players carry the id NoRequest, so without the IsPlaying check stopping a
            // refused loop would match all of them. The player stays taken until its fade has
            // ended.
            if (player->IsPlaying() && player->RequestId() == requestId) player->Fade(0);
        }
    }
}

void AudioManager::StopAll() {
    for (const SoundSetting& setting : soundSettings) {
        for (const auto& player : setting.allPlayers) player->Fade(0);
    }
}

void AudioManager::StopPlayersWithType(SoundType playerType) {
    if (!IsInited()) return;
    for (const auto& player : GetSetting(playerType).allPlayers) player->Fade(0);
}

void AudioManager::SetPaused(bool paused, SoundType type) {
    for (const auto& player : GetSetting(type).allPlayers) player->SetPaused(paused);
}

// Picks the mixer snapshot by upper bounds, so speeds in between go to the next one up: 1 gives
// x1, 1.5 gives x2, and anything above 2 gives x3.
void AudioManager::OnBattleSpeedChanged(float speedMultiplier) {
    mainAudioMixer->TransitionTo(speedMultiplier <= 1   ? x1SpeedSnapShot
                                 : speedMultiplier <= 2 ? x2SpeedSnapShot
                                                        : x3SpeedSnapShot);
}

}  // namespace Vorlen::Presentation
