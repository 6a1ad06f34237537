/*
 * Stands in for the audio manager in tests: nothing is played, and a one-shot request is appended
 * to a list that a test can count by clip. A loop is tracked by its id from start to stop, and the
 * other calls do nothing or answer full volume.
 */
#pragma once

#include <set>

#include "core/Interfaces/IAudioManager.h"

namespace Vorlen::Testing {

/// Notes the sounds that are asked for, and which loops are running.
class HeardAudio final : public Object, public IAudioManager {
public:
    int Count(const std::string& clip) const {
        return std::ranges::count(played, LinkToAudioClip(clip), &SFXData::linkToAudioClip);
    }

    std::vector<SFXData> played;
    std::set<int32_t> loops;

private:
    void PlayOnce(const SFXData& request) override { played.push_back(request); }
    // Ids count up from 1 and are not reused, so stopping an old loop cannot end a newer one.
    int32_t PlayLoop(const SFXData&) override { return *loops.insert(++lastId).first; }
    void StopLoop(int32_t id) override { loops.erase(id); }

    void Init(IBundlesManager&, ILocalCacheManager&) override {}
    float SfxVolume() const override { return 1; }
    void SetSfxVolume(float) override {}
    float MusicVolume() const override { return 1; }
    void SetMusicVolume(float) override {}
    void WarmUp(const LinkToAudioClip&) override {}
    void StopAll() override {}
    void StopPlayersWithType(SoundType) override {}

    int32_t lastId = 0;
};

}  // namespace Vorlen::Testing
