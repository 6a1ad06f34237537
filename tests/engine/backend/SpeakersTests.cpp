/*
 * Plays a generated tone through loopback speakers and measures the recorded mix. A test sets up
 * sources and calls Listen, which runs a frame and then records; most checks compare the Heard of
 * two moments, so they rest on ratios rather than exact samples. World time passes only through
 * RunFrame and device time only through Record, which lets a test move one without the other. The
 * last test runs speakers of the default kind instead.
 */
#include "engine/audio/AudioScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/Speakers.h"
#include "engine/base/Math.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

class SpeakersTest : public SceneTest {
protected:
    struct Heard {
        double left = 0;
        double right = 0;
        double hertz = 0;

        double Level() const { return std::hypot(left, right); }
    };

    /// A second of 500 hertz.
    static AudioSource& MakeTone(Vector3 place = Vector3(0)) {
        const auto clip = std::make_shared<AudioClip>(AudioClip{8000});
        for (int index = 0; index < 8000; ++index) {
            // Sixteen steps of 22.5 degrees make one turn, so 8000 samples a second give 8000 / 16
            // = 500 hertz. The clip holds 500 whole turns, so a loop has no jump at its seam.
            clip->samples.push_back(static_cast<int16_t>(8000 * SinDegrees(static_cast<float>(index % 16) * 22.5f)));
        }
        AudioSource& source = *SceneObject::Create("Tone")->AddComponent<AudioSource>();
        source.GetObject().SetPosition(place);
        source.clip = clip;
        return source;
    }

    Heard Listen() {
        constexpr double Seconds = 0.1;
        RunFrame(0);
        speakers.Record(Seconds);  // The device eases into each change.
        const std::vector<float> mix = speakers.Record(Seconds);
        Heard heard;
        // Samples alternate left and right; the start at 2 leaves an earlier left sample to
        // compare with.
        for (size_t at = 2; at < mix.size(); at += 2) {
            heard.left = std::max<double>(heard.left, mix[at]);
            heard.right = std::max<double>(heard.right, mix[at + 1]);
            // Each upward crossing in 0.1 seconds counts for 10 hertz, so 50 of them make 500. One
            // crossing more or less stays within the tolerance of 15.
            if (mix[at - 2] < 0 && mix[at] >= 0) heard.hertz += 1 / Seconds;
        }
        return heard;
    }

    Speakers speakers{Speakers::Kind::Loopback};
};

TEST_F(SpeakersTest, VolumePitchAndTheMixerShapeTheMix) {
    auto& mixer = *ReadTemplate(R"({"components": {"AudioMixer": {"groups": {"Music": {"volumeParameter": "Level"}},
                                    "snapshots": {"fast": {"Music": {"decibels": -20, "pitch": 2}}}}}})")
                       .Clone()
                       ->GetComponent<AudioMixer>();
    AudioSource& tone = MakeTone();
    tone.SetOutput(&mixer, "Music");
    // The three sounding calls of Listen use 0.2, 0.3 and 0.6 seconds of the clip as the pitch
    // rises, more than the one second it has.
    tone.loop = true;
    tone.Play();
    const Heard full = Listen();
    ASSERT_GT(full.Level(), 0.1);
    EXPECT_NEAR(full.left, full.right, 0.01);
    EXPECT_NEAR(full.hertz, 500, 15);

    tone.volume = 0.5f;
    tone.pitch = 1.5f;
    // -6.02 decibels halve the level, and the source's volume halves it again: 0.25.
    mixer.SetFloat("Level", -6.02f);
    const Heard quarter = Listen();
    EXPECT_NEAR(quarter.Level() / full.Level(), 0.25, 0.01);
    EXPECT_NEAR(quarter.hertz, 750, 15);

    // The snapshot adds to what is set already: -20 decibels are a tenth of the quarter, and 500 *
    // 1.5 * 2 is 1500 hertz.
    mixer.TransitionTo("fast");
    const Heard fast = Listen();
    EXPECT_NEAR(fast.Level() / quarter.Level(), 0.1, 0.01);
    EXPECT_NEAR(fast.hertz, 1500, 15);

    mixer.SetFloat("Level", AudioMixer::SilentDecibels);
    EXPECT_EQ(Listen().Level(), 0);
}

TEST_F(SpeakersTest, APositionalSoundComesFromItsSideOfTheListener) {
    SceneObject& ears = SceneObject::Create("Ears")->AddComponent<AudioListener>()->GetObject();
    AudioSource& tone = MakeTone(Vector3(10, 0, 0));
    tone.loop = tone.positional = true;
    tone.minDistance = 10;
    tone.Play();
    const Heard near = Listen();
    EXPECT_GT(near.right, 2 * near.left);

    // The distance grows from 10 to 40, so the level falls to minDistance / distance = 0.25.
    ears.SetPosition(Vector3(-30, 0, 0));
    EXPECT_NEAR(Listen().Level() / near.Level(), 0.25, 0.01);

    ears.SetWorldRotation(Rotation::Euler(Vector3(0, 180, 0)));
    const Heard turned = Listen();
    EXPECT_GT(turned.left, 2 * turned.right);
}

TEST_F(SpeakersTest, APauseHoldsThePlaceAndAFinishedClipRingsOut) {
    AudioSource& tone = MakeTone();
    tone.Play();
    EXPECT_GT(Listen().Level(), 0.1);
    tone.SetPaused(true);
    // Both clocks pass five seconds, longer than the clip, so a pause that failed to hold either
    // would leave nothing to hear.
    RunFrame(5);
    speakers.Record(5);
    EXPECT_LT(Listen().Level(), 0.001);
    tone.SetPaused(false);
    EXPECT_GT(Listen().Level(), 0.1);

    // The world's clock ends the clip, but the device has played only 0.4 seconds of it. Listen
    // takes 0.2 more and the next Record the last 0.4.
    RunFrame(1.1);
    EXPECT_FALSE(tone.IsPlaying());
    EXPECT_GT(Listen().Level(), 0.1);
    speakers.Record(0.4);
    EXPECT_LT(Listen().Level(), 0.001);

    tone.Play();
    EXPECT_GT(Listen().Level(), 0.1);
    // Most of the clip is still to come, so the silence is due to the destruction.
    tone.GetObject().DestroyNow();
    EXPECT_LT(Listen().Level(), 0.001);
}

TEST_F(SpeakersTest, TheLeastImportantSoundWaitsForAVoice) {
    AudioSource& tone = MakeTone();
    tone.priority = 1;
    tone.Play();
    EXPECT_GT(Listen().Level(), 0.1);
    for (size_t count = 0; count < Speakers::MaxVoices; ++count) {
        AudioSource& mute = MakeTone();
        // A source at volume 0 still takes a voice, so these push out the tone, whose priority of
        // 1 ranks below theirs.
        mute.volume = 0;
        mute.Play();
    }
    EXPECT_LT(Listen().Level(), 0.001);
    AudioScene::Current().Sources().back()->Stop();
    EXPECT_GT(Listen().Level(), 0.1);
}

using RealSpeakersTest = SceneTest;

TEST_F(RealSpeakersTest, ClipsEndWhetherOrNotThereIsADevice) {
    const Speakers speakers;
    AudioSource& silence = *SceneObject::Create("Silence")->AddComponent<AudioSource>();
    silence.clip = std::make_shared<AudioClip>(AudioClip{8000, std::vector<int16_t>(8000)});
    silence.Play();
    EXPECT_TRUE(RunUntil([&] { return !silence.IsPlaying(); }, 1.1));
}

}  // namespace
}  // namespace Vorlen::Testing
