/*
 * Checks how AudioManager shares out its players, limits copies of a clip, sets mixer volumes and
 * ends loops. The fixture builds a manager from a JSON template over fake clips, and each test
 * calls Init before it expects a sound. Results are read from the sources of the current
 * AudioScene, from the mixer's groups and from the log. The last test uses the game's own manager
 * resource and its packed sounds instead.
 */
#include "core/Helpers/TimeManager.h"
#include "data/support/ContentTest.h"
#include "data/support/FakeBundles.h"
#include "engine/audio/AudioScene.h"
#include "presentation/AudioManager/AudioManager.h"

namespace Vorlen::Testing {
namespace {

using Presentation::AudioManager;

class AudioManagerTest : public ContentTest {
protected:
    AudioManagerTest() {
        // The tests rely on the length of these clips: one still plays after 0.8 seconds and has
        // freed its player after 1.1.
        for (const char* id : {"shot", "step"}) clips.Put(LinkToAudioClip(id), AudioClip{10, std::vector<int16_t>(10)});
    }
    // The pause is static and would outlast the fixture, so it is lifted here for the tests that
    // follow.
    ~AudioManagerTest() override { TimeManager::SetPause(false); }

    /// Three players of each type, and two copies of a clip at once.
    AudioManager& MakeManager() {
        Json groups, settings = Json::List();
        for (const SoundType type : EnumValues<SoundType>()) {
            const std::string name = EnumName(type);
            // The -5 is the group's own level in decibels, which a full volume gives back.
            groups[name] = Json::List{name, -5};
            settings.AsList().push_back(Json::List{name, name, 2, name, "AudioPlayer", 3});
        }
        Json object;
        object["components"]["AudioMixer"]["groups"] = groups;
        object["components"]["AudioManager"] = Json::Map{{"mainAudioMixer", "."}, {"soundSettings", settings}};
        return *ReadTemplate(object.Compact()).Clone()->GetComponent<AudioManager>();
    }

    static SFXData Request(const char* clip, float x = 0, SoundType type = SoundType::BattleSFX, float fade = 0) {
        // The 0.8 is the volume that the fade test finds halved to 0.4, and the last value is the
        // fade in seconds.
        return {LinkToAudioClip(clip), nullptr, Vector3(x, 0, 0), type, 1, 0.8f, 0, fade};
    }

    static const std::vector<AudioSource*>& Sounding() { return AudioScene::Current().Sources(); }

    FakeBundles clips;
    AudioManager& audio = MakeManager();
};

// Only the real link of the two queued is looked up at Init. The found clip is then served from
// the cache, but a missing one is looked up on each request, so the count goes from 1 to 3.
TEST_F(AudioManagerTest, QueuesWarmUpsUntilInitAndCachesWhatItFinds) {
    audio.WarmUp(LinkToAudioClip("shot"));
    audio.WarmUp(LinkToAudioClip("No Link"));
    EXPECT_EQ(audio.PlayLoop(Request("shot")), -1);
    EXPECT_EQ(log.Take("AudioManager not inited, can't play sound"), 1);

    audio.Init(clips, localCache);
    EXPECT_EQ(clips.lookups, 1);
    EXPECT_NE(audio.PlayLoop(Request("shot")), -1);
    EXPECT_EQ(audio.PlayLoop(Request("gone")), -1);
    audio.PlayOnce(Request("gone"));
    EXPECT_EQ(log.Take("AudioManager: clip you trying to play is null gone"), 2);
    EXPECT_EQ(clips.lookups, 3);
}

TEST_F(AudioManagerTest, VolumesBecomeDecibelsAndLastToTheNextRun) {
    audio.Init(clips, localCache);
    EXPECT_TRUE(localCache.FileExists<AudioManager::AudioSettings>());
    const AudioMixer& mixer = *audio.GetComponent<AudioMixer>();
    // The values fit -5 + 20 ln(volume), with the volume held between 0.001 and 1: 0.5 gives -5 -
    // 13.86 = -18.86, and 0.0005 counts as 0.001. Zero is a case of its own at -80. The 0.5 comes
    // last because the next manager is expected to load it.
    for (const auto& [volume, decibels] : {std::pair{0.0f, -80.0}, {0.0005f, -143.16}, {2.0f, -5.0}, {0.5f, -18.86}}) {
        audio.SetSfxVolume(volume);
        EXPECT_NEAR(*mixer.GetFloat("UISFX"), decibels, 0.01);
        EXPECT_NEAR(*mixer.GetFloat("BattleSFX"), decibels, 0.01);
        EXPECT_EQ(mixer.GetFloat("Music"), -5);
    }
    audio.SetMusicVolume(0);

    AudioManager& next = MakeManager();
    next.Init(clips, localCache);
    EXPECT_EQ(next.SfxVolume(), 0.5f);
    EXPECT_EQ(next.GetComponent<AudioMixer>()->GetFloat("Music"), -80);
}

TEST_F(AudioManagerTest, RefusesCrowdedCopiesAndWarnsEverMoreRarelyOfAnEmptyPool) {
    audio.Init(clips, localCache);
    audio.PlayOnce(Request("shot"));
    audio.PlayOnce(Request("shot", 10, SoundType::UISFX));
    // Copies count across sound types when nearer than 50. At x = 49 both earlier shots are in
    // reach, at 49 and 39, so a third is refused; at 50 the first no longer counts.
    EXPECT_EQ(audio.PlayLoop(Request("shot", 49)), -1);
    audio.PlayOnce(Request("shot", 50));
    audio.PlayOnce(Request("step"));
    EXPECT_EQ(Sounding().size(), 4u);

    // The three battle players are now taken, while only one copy of this clip sounds, so it is
    // the pool that refuses. Seven refusals leave three warnings, which fits the first, second and
    // fourth.
    for (int refusal = 0; refusal < 7; ++refusal) audio.PlayOnce(Request("step"));
    EXPECT_EQ(log.Take("AudioManager: no free players available (x4)"), 1);
    EXPECT_EQ(log.Take("no free players"), 2);

    RunFor(1.1);
    EXPECT_NE(audio.PlayLoop(Request("step")), -1);
}

TEST_F(AudioManagerTest, CopiesOfAFlatSoundCrowdEachOtherWhereverTheirSourcesStand) {
    audio.Init(clips, localCache);
    for (const SoundType type : {SoundType::UISFX, SoundType::Music}) {
        for (int card = 0; card < 4; ++card) audio.PlayOnce(Request("step", 200.0f * float(card), type));
    }
    // Two copies of the UI sound use up the limit for the Music requests as well, although these
    // have players of their own.
    EXPECT_EQ(Sounding().size(), 2u);
    EXPECT_EQ(log.Take("no free players"), 0);
}

TEST_F(AudioManagerTest, ALoopFadesOutAndItsIdStopsNothingLater) {
    audio.Init(clips, localCache);
    const int32_t loop = audio.PlayLoop(Request("step", 0, SoundType::BattleSFX, 1));
    RunFor(3);
    AudioSource* const player = Sounding().at(0);
    audio.StopLoop(loop);
    RunFor(0.5);
    // Halfway through the fade of one second, the volume of 0.8 is down to 0.4.
    EXPECT_NEAR(player->volume, 0.4, 0.01);
    RunFor(0.6);
    EXPECT_TRUE(Sounding().empty());

    const int32_t next = audio.PlayLoop(Request("shot"));
    // The new loop uses the same player as the old one, so an id tied to the player would wrongly
    // stop it here.
    audio.StopLoop(loop);
    audio.StopLoop(-1);
    EXPECT_THAT(Sounding(), testing::ElementsAre(player));
    audio.StopLoop(next);
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(AudioManagerTest, OnlyBattleSoundsPauseAndTheyFollowTheirSource) {
    audio.Init(clips, localCache);
    SceneObject* unit = SceneObject::Create("Unit");
    SFXData shot = Request("shot");
    shot.source = unit;
    audio.PlayOnce(shot);
    audio.PlayOnce(Request("step", 0, SoundType::UISFX));
    const AudioSource& battle = *Sounding().at(0);
    EXPECT_TRUE(battle.positional);
    EXPECT_FALSE(Sounding().at(1)->positional);

    TimeManager::SetPause(true);
    RunFor(2);
    // Two seconds outlast the clip, so the UI sound has ended while the paused battle sound keeps
    // its place.
    EXPECT_THAT(Sounding(), testing::ElementsAre(&battle));
    TimeManager::SetPause(false);
    unit->SetPosition(Vector3(7, 0, 0));
    // The sound needs a frame to take over the new position before its source is destroyed; it
    // then stays at x = 7.
    RunFrame();
    unit->DestroyNow();
    RunFor(0.8);
    EXPECT_TRUE(battle.IsPlaying());
    EXPECT_EQ(battle.GetObject().Position().x, 7);

    audio.PlayLoop(Request("step", 0, SoundType::Music));
    audio.StopPlayersWithType(SoundType::BattleSFX);
    EXPECT_EQ(Sounding().size(), 1u);
    audio.StopAll();
    EXPECT_TRUE(Sounding().empty());
}

TEST_F(AudioManagerTest, TheGamesOwnManagerPlaysPackedSoundsAndFollowsTheBattleSpeed) {
    auto& real = MakeFromResource<AudioManager>("Services/AudioManager");
    real.Init(bundles, localCache);
    real.PlayOnce(Request("Battle/Rifle"));
    const AudioSource& rifle = *Sounding().at(0);
    EXPECT_EQ(rifle.GetObject().Name(), "AudioPlayer_BattleSFX_0");

    float last = 0;
    for (const float speed : {1.0f, 2.0f, 2.5f}) {
        real.OnBattleSpeedChanged(speed);
        // The exchange hands back the previous pitch while storing the new one, so the pitch must
        // rise strictly with each speed.
        EXPECT_GT(rifle.OutputPitch(), std::exchange(last, rifle.OutputPitch()));
    }
    for (const SoundType type : EnumValues<SoundType>()) real.PlayOnce(Request("UI/Click", 0, type));
    real.SetSfxVolume(0);
    real.SetMusicVolume(0);
    // The rifle and one click for each of the three types make four.
    EXPECT_EQ(Sounding().size(), 4u);
    for (const AudioSource* source : Sounding()) EXPECT_EQ(source->OutputGain(), 0);
}

}  // namespace
}  // namespace Vorlen::Testing
