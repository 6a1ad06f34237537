/*
 * Checks that a source's playing state follows the clip's length, the pitch and real time without
 * a listener in the scene, and that clips survive the way to WAV and back.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

using AudioSourceTest = SceneTest;

TEST_F(AudioSourceTest, AClipEndsByRealTimeAndPitchWithNobodyListening) {
    AudioSource& source = *SceneObject::Create("Source")->AddComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    // Twenty samples at 10 a second last 2 seconds, and pitch 2 halves that to 1: still playing
    // after 0.9 seconds, over after 1.1, although the time scale is 0.
    source.clip = std::make_shared<AudioClip>(AudioClip{10, std::vector<int16_t>(20)});
    source.pitch = 2;
    Time::SetScale(0);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.9);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunFor(3);
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClipTest, ReadsBackWhatItWroteAndRefusesDamage) {
    const std::string wav = AudioClip{22050, {1, -2, 30000}}.ToWav();
    EXPECT_THAT(AudioClip::FromWav(wav).samples, testing::ElementsAre(1, -2, 30000));
    // Cuts the file at every possible length, so no truncated header or sample block may pass.
    for (size_t size = 0; size < wav.size(); ++size) {
        EXPECT_THROW(AudioClip::FromWav(wav.substr(0, size)), std::runtime_error) << size;
    }
    EXPECT_THROW(AudioClip::FromWav(AudioClip{0, {1}}.ToWav()), std::runtime_error);
}

}  // namespace
}  // namespace Vorlen::Testing
