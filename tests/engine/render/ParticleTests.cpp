/*
 * Runs particle systems for set times and checks how many particles live, where they are and
 * whether a system still plays. Make builds a parent with one child system, each with its own
 * settings, since commands given to the parent have to reach the child. Lifetimes are chosen so
 * that the counts can be worked out by hand.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

class ParticleTest : public SceneTest {
protected:
    ParticleSystem& Make(const std::string& settings, const std::string& childSettings = "") {
        return *ReadTemplate(R"({"name": "Effect", "components": {"ParticleSystem": {)" + settings + R"(}},
            "children": [{"name": "Child", "components": {"ParticleSystem": {)" +
                             childSettings + "}}}]}")
                    .Clone()
                    ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsForItsDurationOrForEver) {
    ParticleSystem& once = Make(R"("duration": 1, "rate": 10.5, "burst": 3, "lifetime": 4)");
    ParticleSystem& loop = Make(R"("duration": 1, "burst": 3, "lifetime": 100, "looping": true, "maxParticles": 10)");
    RunFor(2.5);
    // A burst of 3 and 10 whole particles from a rate of 10.5 over one second; none has reached
    // its lifetime of 4.
    EXPECT_EQ(once.Particles().size(), 13u);
    // Bursts at 0, 1 and 2 seconds make 9. By 5.5 seconds there would be 18, but the limit holds
    // them at 10.
    EXPECT_EQ(loop.Particles().size(), 9u);
    RunFor(3);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(loop.Particles().size(), 10u);
}

TEST_F(ParticleTest, APooledEffectBurstsOnceWhereItWasPut) {
    ParticleSystem& effect = Make(R"("burst": 5, "worldSpace": true)");
    RunFrame();
    effect.GetObject().SetActive(false);
    effect.GetObject().SetActive(true);
    // Activation and Play both start the effect, yet one burst of 5 must come, and only in the
    // next frame, after the object was moved to its place.
    effect.Play();
    effect.GetObject().SetPosition({7, 0, 0});
    RunFrame();
    effect.GetObject().SetPosition({0, 0, 0});
    RunFrame();
    ASSERT_EQ(effect.Particles().size(), 5u);
    // The object has since gone back to the origin; particles in world space do not follow it.
    EXPECT_EQ(effect.Particles()[0].position, Vector3(7, 0, 0));
}

TEST_F(ParticleTest, CommandsReachTheSystemsBelow) {
    ParticleSystem& effect = Make("", R"("rate": 60, "lifetime": 9, "looping": true, "playOnActivation": false)");
    ParticleSystem& child = *effect.GetObject().Find("Child")->GetComponent<ParticleSystem>();
    const auto gainIn = [&](double seconds) {
        const size_t before = child.Particles().size();
        RunFor(seconds);
        // Unsigned, so a dying particle could wrap this round; the lifetime of 9 outlasts the
        // whole test.
        return child.Particles().size() - before;
    };
    EXPECT_EQ(gainIn(0.5), 0u);
    effect.Play();
    EXPECT_NEAR(gainIn(0.5), 30, 2);
    child.SetEmissionEnabled(false);
    EXPECT_EQ(gainIn(0.5), 0u);
    child.SetEmissionEnabled(true);
    effect.StopEmitting();
    EXPECT_EQ(gainIn(0.5), 0u);
    // Ending the emission lets the system play on with the particles it has; Stop ends that too.
    EXPECT_TRUE(child.IsPlaying());
    effect.Stop();
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleTest, OnlyAnUnscaledSystemMovesInAPause) {
    const std::string rising = R"("burst": 1, "speed": 2, "lifetime": 5)";
    ParticleSystem& scaled = Make(rising);
    ParticleSystem& unscaled = Make(rising + R"(, "unscaledTime": true)");
    RunFrame();
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(scaled.Particles().at(0).position.y, 0);
    // One second at speed 2, measured in real time although the scale is 0.
    EXPECT_NEAR(unscaled.Particles().at(0).position.y, 2, 0.05);
}

}  // namespace
}  // namespace Vorlen::Testing
