/*
 * Serves as the service registry during a test. Services are stored under an address that is
 * unique to their interface, and constructing the root makes it the one that global lookups use,
 * until its destructor withdraws it. Asking for something the test didn't provide throws with a
 * message instead of returning null.
 */
#include "core/support/TestRoot.h"

#include <stdexcept>

#include "core/Interfaces/IAudioManager.h"

namespace Vorlen::Testing {

namespace {

class NoAudio final : public IAudioManager {
public:
    void Init(IBundlesManager&, ILocalCacheManager&) override {}
    float SfxVolume() const override { return 0; }
    void SetSfxVolume(float) override {}
    float MusicVolume() const override { return 0; }
    void SetMusicVolume(float) override {}
    void WarmUp(const LinkToAudioClip&) override {}
    void PlayOnce(const SFXData&) override {}
    int32_t PlayLoop(const SFXData&) override { return 0; }
    void StopLoop(int32_t) override {}
    void StopAll() override {}
    void StopPlayersWithType(SoundType) override {}
};

}  // namespace

TestRoot::TestRoot() {
    // Nearly every template makes a sound, so a test has this service unless it installs its own.
    static NoAudio silence;
    Install<IAudioManager>(silence);
    Services::Install(this);
}

TestRoot::~TestRoot() {
    Services::Install(nullptr);
}

void* TestRoot::Require(const void* interface, const char* getter) const {
    const auto found = installed.find(interface);
    if (found == installed.end()) throw std::logic_error(std::string("The test installed nothing for ") + getter);
    return found->second;
}

// Looks in the map first because a missing scene controller is a valid answer here, not an error
// as in Require.
ISceneController* TestRoot::FindSceneController() {
    return installed.contains(&key<ISceneController>) ? &Get<ISceneController>() : nullptr;
}

const Data::BuildConfig& TestRoot::BuildConfig() {
    if (!buildConfig) throw std::logic_error("The test set no build configuration");
    return *buildConfig;
}

}  // namespace Vorlen::Testing
