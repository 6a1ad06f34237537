/*
 * Checks what a battle shows and sounds like, from unit views and pooled effects to the sounds
 * they set off. ViewTest places units in a running battle and reads the view that belongs to each
 * shell. EffectTest spawns effects from inline JSON through the object pool and measures them in
 * game time. SoundTriggerTest adds an audio service that keeps what was played, so sounds can be
 * counted. Tests move time on by frames or battle ticks, and leave a tolerance where a result
 * depends on the frame it falls in.
 */
#include "battle/BattleNavigation/Modules/Grid.h"
#include "battle/BattleNavigation/NavigationDebugger.h"
#include "battle/support/BattleTrace.h"
#include "battle/support/SampleBattles.h"
#include "core/Helpers/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Widgets/Button.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/View/Effects/ChainEffect.h"
#include "presentation/View/Effects/ProjectileBase.h"
#include "presentation/View/Skills/SkillViewBase.h"
#include "presentation/View/Units/UnitViewBattle.h"
#include "presentation/View/Units/VFXStatusEffectsHandler.h"
#include "presentation/support/HeardAudio.h"
#include "presentation/support/WatchedBattleTest.h"

namespace Vorlen::Testing {
namespace {

using namespace Presentation;
using Battle::UnitShell;

// In degrees and in world space, so a turret's yaw includes the turn of the body that carries it.
float YawOf(const SceneObject& object) {
    return Rotation::ToEuler(object.WorldRotation()).y;
}

class ViewTest : public WatchedBattleTest {
protected:
    static UnitViewBattle& ViewOf(const UnitShell& unit) {
        // Hidden views are included because a trap's view is inactive from the start. The view
        // must be under its shell at the time of the call. While a death plays it is shown
        // although its shell is not, so tests take the reference before they kill the unit.
        return *unit.GetComponentInChildren<UnitViewBattle>(Inactive::Include);
    }
    static bool IsShown(const Component& view) { return view.GetObject().ActiveInHierarchy(); }
    static std::string_view PoseOf(const UnitViewBattle& view) { return view.GetComponent<Animator>()->CurrentState(); }

    /// The active clones of a pooled template.
    int CountShown(const std::string& name) {
        // The " (" after the name keeps a template whose name merely begins the same from being
        // counted.
        return std::ranges::count_if(world.FindComponents<ParticleSystemEffect>(), [&](const auto* effect) {
            return effect->GetObject().Name().starts_with(name + " (");
        });
    }

    // A scheduled death is carried out by the battle later, so this runs on until the unit is no
    // longer living. A failed ASSERT here leaves only this helper, not the test that called it.
    void Kill(UnitShell& unit) {
        unit.ScheduleDeath(DeathCause::NoHp);
        ASSERT_TRUE(RunUntil([&] { return !unit.IsLiving(); }));
    }
};

// Each seed's battle first runs without views and is recorded. The record is then played with
// views, and the two traces must not differ at any point. This guards the rule that what is shown
// has no effect on the battle's outcome.
TEST_F(ViewTest, ARecordedBattlePlaysTheSameOnScreenAsWithout) {
    log.Allow("path");
    for (const int seed : {0, 2, 3, 4}) {
        ChooseSample([&](LooseContent& content) { return VariedBattle(content, seed); });
        services.headless = true;
        const BattleTrace unseen(battle.emplace(services).tracker);
        battle->Start(data);

        services.headless = false;
        const BattleTrace seen(battle.emplace(services).tracker);
        battle->Start(unseen.total.battleRecord);
        // Without this check, a second run that made no views would pass while proving nothing.
        ASSERT_NE(world.FindComponent<UnitViewBattle>(), nullptr);
        // Frame lengths go round from 0.03 to 0.27 seconds in steps of 0.04, so frame 3 lasts
        // 0.15. The uneven frames would bring out a result that depends on how ticks fall into
        // frames.
        for (int frame = 0; battle->IsPlaying(); ++frame) RunFrame(0.03 + frame % 7 * 0.04);

        EXPECT_GT(unseen.TickCount(), 200);
        EXPECT_EQ(unseen.FirstDifference(seen), "") << "seed " << seed;
    }
}

TEST_F(ViewTest, ADeathPlaysOnAfterItsShellHasGoneBackToThePool) {
    UnitShell& unit = Place(Left, "Humanity/brute", {});
    UnitViewBattle& view = ViewOf(unit);
    Kill(unit);
    RunFor(1);
    // After one second the shell is already hidden while its view plays on alone. By 2.1 seconds
    // the view is hidden too and is a child of the shell again, ready for the next use.
    EXPECT_FALSE(IsShown(unit));
    EXPECT_TRUE(IsShown(view));
    EXPECT_EQ(PoseOf(view), "Death");

    RunFor(1.1);
    EXPECT_FALSE(IsShown(view));
    EXPECT_EQ(view.GetObject().Parent(), &unit.GetObject());
}

TEST_F(ViewTest, AUnitReusedDuringItsDeathStandsUpAndStaysVisible) {
    UnitShell& unit = Place(Left, "Humanity/brute", {});
    UnitViewBattle& view = ViewOf(unit);
    unit.AddEffectFromAbility({.duration = 99}, LinkToVFXEffect("Status/Burning"));
    ASSERT_NE(view.GetComponentInChildren<VFXStatusEffect>(), nullptr);
    Kill(unit);
    RunFor(0.5);

    // The test needs the pool to hand back the same shell while the old death still plays, so that
    // is asserted first. The three seconds that follow outlast the death, which would otherwise
    // hide the view of the living unit.
    ASSERT_EQ(&Place(Left, "Humanity/brute", {-20, 0, 0}), &unit);
    RunFor(3);
    EXPECT_TRUE(IsShown(view));
    EXPECT_NE(PoseOf(view), "Death");
    EXPECT_LT(glm::distance(view.Position(), unit.ScenePosition()), 1);
    // The burning effect from the former life must not come along into the new one.
    EXPECT_EQ(view.GetComponentInChildren<VFXStatusEffect>(), nullptr);
}

TEST_F(ViewTest, TheBodyTurnsAtItsPaceAndTheTurretAtOnce) {
    UnitShell& tank = Place(Left, "Humanity/tank", {});
    UnitViewBattle& view = ViewOf(tank);
    const SceneObject& turret = *view.GetObject().Find("Body/Turret");
    // The stun keeps the tank from acting by itself, so the turns measured are those that the test
    // asks for.
    tank.SetStun(Tracker().CurrentTimerTick(), 100);

    view.RotateBody(Rotation::Yaw(200));
    RunFor(0.5);
    EXPECT_NEAR(YawOf(view.GetObject()), 150, 3);
    // The body has 50 degrees left to turn, and this second lets it settle at 200 before the
    // turret is tested.
    RunFor(1);
    view.RotateForAttack(Rotation::Yaw(100));
    RunFor(0.5);
    EXPECT_NEAR(YawOf(turret), 100, 1);

    view.SetStopped(false);
    RunFor(0.5);
    // Once the unit is no longer stopped, the turret turns back towards the body: 30 degrees in
    // half a second, from 100 to 130.
    EXPECT_NEAR(YawOf(turret), 130, 3);
}

TEST_F(ViewTest, AStopIsAnnouncedOnceAndAgainAfterAStun) {
    UnitViewBattle& view = ViewOf(Place(Left, "Humanity/brute", {}));
    int stops = 0;
    view.OnStop.Add(this, [&] { ++stops; });
    view.SetStopped(true);
    view.SetStopped(true);
    EXPECT_EQ(stops, 1);
    // A stun that comes and goes makes the view forget that it had announced its stop, so the next
    // stop counts as new.
    view.SetStun(true);
    view.SetStun(false);
    view.SetStopped(true);
    EXPECT_EQ(stops, 2);
}

TEST_F(ViewTest, OnlyTheWinnersCheer) {
    UnitViewBattle& loser = ViewOf(Place(Left, "Humanity/brute", {-30, 0, 0}));
    UnitViewBattle& winner = ViewOf(Place(Right, "Humanity/brute", {30, 0, 0}));
    RunFor(1);
    // The battle is broken off while both units stand, which counts as a win for the right side.
    Tracker().BreakOutOfBattle();
    RunFor(0.4);
    EXPECT_EQ(PoseOf(loser), "Idle");
    EXPECT_EQ(PoseOf(winner), "Cheer");
}

TEST_F(ViewTest, ACarsBodyTrailsItsFrontAxleThroughATurn) {
    UnitShell& buggy = Place(Left, "Humanity/buggy", {});
    buggy.SetStun(Tracker().CurrentTimerTick(), 100);
    UnitViewBattle& view = ViewOf(buggy);
    const SceneObject& chassis = *view.GetObject().Find("Body/Chassis");
    const auto driveNorth = [&](int frames) {
        for (; frames > 0; --frames) {
            buggy.ShowAt(buggy.ScenePosition() + Axis::Forward * 0.1f);
            RunFrame();
        }
    };
    // Each frame moves the car 0.1 north. After one unit of travel the chassis is still well short
    // of the new heading, and after ten more it has come within 2 degrees of it.
    driveNorth(10);
    EXPECT_THAT(YawOf(chassis), testing::AllOf(testing::Gt(45), testing::Lt(80)));
    driveNorth(100);
    EXPECT_LT(YawOf(chassis), 2);
}

TEST_F(ViewTest, ATrapIsNeverSeen) {
    EXPECT_FALSE(IsShown(ViewOf(Place(Right, "Humanity/ambush_trap", {}))));
}

TEST_F(ViewTest, ABlowShowsInTheTickOfItsHit) {
    Place(Left, "Humanity/brute", {});
    UnitShell& wall = Place(Right, "Humanity/tank", {2, 0, 0});
    const int health = wall.HealthCurrent().Value();
    // Single ticks are stepped without a frame in between. No effect may show before the health
    // drops, and exactly one must show in the tick in which it does.
    while (wall.HealthCurrent().Value() == health) {
        ASSERT_EQ(CountShown("MeleeHit"), 0);
        battle->Step();
    }
    // The swing's splash is no direct hit, and shows nothing.
    EXPECT_EQ(CountShown("MeleeHit"), 1);
}

TEST_F(ViewTest, ATeleportThatIsCutShortLeavesNoInvisibleUnit) {
    UnitShell& shade = Place(Left, "Humanity/shade", {});
    UnitShell& first = Place(Right, "Humanity/medic", {3, 0, 0});
    RunFor(1);
    // With the medic gone, the next enemy stands at 12, and the shade is expected to vanish on its
    // way there.
    first.ScheduleDeath(DeathCause::NoHp);
    Place(Right, "Humanity/tank", {12, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !IsShown(ViewOf(shade)); }));
    shade.SetStun(Tracker().CurrentTimerTick(), 10);
    // No frame runs between the stun and this check, so the stun itself must bring the view back.
    EXPECT_TRUE(IsShown(ViewOf(shade)));
}

TEST_F(ViewTest, AStatusEffectsLayersEmitOnceItsSwitchTurnsThemOn) {
    UnitShell& unit = Place(Left, "Humanity/brute", {});
    unit.AddEffectFromAbility({.duration = 99}, LinkToVFXEffect("Status/Frozen"));
    const SceneObject& shown = ViewOf(unit).GetComponentInChildren<VFXStatusEffect>()->GetObject();
    const auto layers = {shown.Find("Shell")->GetComponent<ParticleSystem>(),
                         shown.Find("Motes")->GetComponent<ParticleSystem>()};
    // The layers exist from the start but must stay silent until the switch has had its time, so a
    // check after the wait alone would not show that the switch did anything.
    for (const ParticleSystem* layer : layers) EXPECT_FALSE(layer->IsEmissionEnabled());
    RunFor(0.6);
    for (const ParticleSystem* layer : layers) {
        EXPECT_TRUE(layer->IsEmissionEnabled());
        EXPECT_FALSE(layer->Particles().empty()) << layer->GetObject().Name();
    }
}

TEST_F(ViewTest, AnArcTowersBallIsLitAndWashedInItsSidesColour) {
    for (const auto& [side, colour, x] : {std::tuple{Left, "Blue", -8}, {Right, "Red", 8}}) {
        const auto& ball = *ViewOf(Place(side, "Humanity/arc_tower", {x, 0, 0}))
                                .GetObject()
                                .Find("Body/Turret/Ball")
                                ->GetComponent<MeshRenderer>();
        // The order matters in this comparison: the team material comes first and the charge that
        // washes over it second.
        const MeshRenderer::MaterialList dressed = {Resources::Load<Material>(Format("Materials/Team{0}", colour)),
                                                    Resources::Load<Material>(Format("Materials/Charge{0}", colour))};
        EXPECT_EQ(ball.Materials(), dressed) << colour;
        EXPECT_EQ(dressed[1]->GetShader(), Shader::Marker);
    }
}

TEST_F(ViewTest, AWreckedMachineThrowsItsHatchUpAndLetsItFall) {
    UnitShell& tank = Place(Right, "Humanity/tank", {});
    Kill(tank);
    // The hatch is looked up in the whole world, and its start and speed are read before another
    // frame can change them.
    const SceneObject* hatch = world.Find("Hatch");
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(log.Take("Hatch Shot"), 1);
    const Vector3 start = hatch->Position();
    const Vector3 thrown = hatch->GetComponent<PhysicsBody>()->velocity;
    // Along the push, of some random share of its most.
    EXPECT_THAT(thrown.y, testing::AllOf(testing::Ge(0), testing::Le(7.2f)));
    // The push leans sideways by a sixth of its height, so a throw of 6 upwards drifts by 1.
    EXPECT_NEAR(thrown.x, thrown.y / 6, 1e-4);
    RunFor(0.5);
    // Gravity of 9.81 takes about 4.9 from the upward speed in half a second, which leaves room
    // above the 4 asked for. The sideways speed is kept, so the drift is speed times time.
    EXPECT_LT(hatch->GetComponent<PhysicsBody>()->velocity.y, thrown.y - 4);
    EXPECT_NEAR(hatch->Position().x - start.x, thrown.x * 0.5f, 0.1f);
}

TEST_F(ViewTest, TheGuideToAFiguresHeightIsGoneFromEveryUnitMade) {
    const auto original = Resources::Load<Template>("Models/rifleman");
    // The guide must be in the model to begin with, or the check below would pass without anything
    // having been removed.
    ASSERT_NE(original->Root().Find("Figure/Guide"), nullptr);
    const UnitViewBattle& view = ViewOf(Place(Left, "Humanity/rifleman", {}));
    RunFrame();
    EXPECT_EQ(view.GetObject().Find("Figure/Guide"), nullptr);
}

TEST_F(ViewTest, AViewWithoutItsLogicComplains) {
    for (const char* kind : {"SkillViewAttack", "SkillViewMortar", "PerkViewDeploy", "PerkViewActivationShield"}) {
        SceneObject::Create("Lost")->AddComponent(FindComponentType(kind));
    }
    // One message is due from each of the four components. The shield's comes under the shorter
    // name PerkViewActivation.
    EXPECT_EQ(log.Take("SkillViewAttack can't find it's skill!") + log.Take("SkillViewMortar can't find"), 2);
    EXPECT_EQ(log.Take("PerkViewActivation can't find it's perk!") + log.Take("PerkViewDeploy can't find"), 2);
}

class EffectTest : public ServicesTest {
protected:
    template <class T>
    T& Spawn(std::string_view components, std::string_view children = "[]") {
        const auto json = Format(R"({{"name": "Effect", "components": {0}, "children": {1}}})", components, children);
        // The yaw of 90 turns forward to +x, which is why the flights are measured along x.
        // Doubled braces in the format string stand for single ones in the JSON.
        return *ObjectPool::Spawn(*ReadTemplate(json).GetComponent<T>(), {}, Rotation::Yaw(90));
    }

    /// The game time until the condition holds.
    double TimeUntil(const std::function<bool()>& condition) {
        // Scaled time is used so that the result is in game seconds. A condition that is never met
        // fails the test here, and the time returned then means little.
        const double start = Time::Scaled();
        EXPECT_TRUE(RunUntil(condition));
        return Time::Scaled() - start;
    }
};

TEST_F(EffectTest, ProjectilesFlyThenLingerThenReturn) {
    struct Case {
        const char* components;
        float distance;
        double seconds;
        int hits;
        float peak;
    };
    // The grenade's numbers are those of a throw at 45 degrees under a gravity of 9.81: over 10 it
    // rises to 10 / 4 = 2.5 and flies for sqrt(2 * 10 / 9.81) = 1.43 seconds. The bullet reports
    // no hit of its own. The last case has no distance to cover and must still hit once, without
    // dividing by zero.
    const Case cases[] = {
        {R"({"Bullet": {"rb": ".", "projectile": "Head"}, "PhysicsBody": {}})", 10, 1, 0, 0},
        {R"({"Rocket": {"projectile": "Head"}})", 10, 0.5, 1, 0},
        {R"({"Grenade": {"projectile": "Head"}})", 10, 1.43, 1, 2.5f},
        {R"({"Grenade": {"projectile": "Head"}})", 0, 0, 1, 0},
    };
    RunFrame();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.components);
        auto& shot = Spawn<ProjectileBase>(each.components, R"([{"name": "Head"}])");
        SceneObject& object = shot.GetObject();
        int hits = 0;
        float peak = 0;
        shot.OnProjectileHit.Add(this, [&] { ++hits; });
        shot.Init(Factions::Left, each.distance, {each.distance, 0, 0});

        // The flight counts as over when the head is hidden. The condition also samples the height
        // each time it is asked, so the peak is taken from the whole flight.
        const double flight = TimeUntil([&] {
            peak = std::max(peak, object.Position().y);
            return !object.Find("Head")->ActiveSelf();
        });
        EXPECT_NEAR(flight, each.seconds, 0.05);
        EXPECT_NEAR(peak, each.peak, 0.1);
        EXPECT_NEAR(object.Position().x, each.distance, 0.4);
        EXPECT_EQ(hits, each.hits);
        // After the head has gone, the object itself lingers for a second before it is returned to
        // the pool.
        EXPECT_NEAR(TimeUntil([&] { return !object.ActiveSelf(); }), 1, 0.05);
    }
}

TEST_F(EffectTest, AChainFlashesAtEachTargetAndThenReturnsWhole) {
    auto& chain =
        Spawn<ChainEffect>(R"({"ChainEffect": {"flashEffect": "Flash", "projectileEffect": "."},
                                         "ParticleSystem": {}})",
                           R"([{"name": "Flash", "position": [0, 1, 0], "components": {"ParticleSystem": {}}}])");
    std::vector<Vector3> flashes;
    chain.OnFlash.Add(this, [&](Vector3 point) { flashes.push_back(point); });
    // The same target comes twice in a row, so a link has no length. It must still get its own
    // flash.
    chain.StartChainAnimation(0.2f, {}, {{5, 0, 0}, {5, 0, 0}, {9, 0, 2}});

    EXPECT_NEAR(TimeUntil([&] { return flashes.size() == 3; }), 0.7, 0.1);
    // Flashes keep the child's own height of 1 above the target, so (9, 0, 2) gives (9, 1, 2).
    EXPECT_EQ(flashes, (std::vector<Vector3>{{5, 1, 0}, {5, 1, 0}, {9, 1, 2}}));
    EXPECT_NEAR(TimeUntil([&] { return !chain.GetObject().ActiveSelf(); }), 2, 0.05);
    // The flash must be under the chain again when it is returned, or the next use would start
    // without it.
    EXPECT_NE(chain.GetObject().Find("Flash"), nullptr);
}

TEST_F(EffectTest, AnEffectReturnedEarlyIsNotReturnedAgainDuringItsNextUse) {
    const ParticleSystemEffect::Original original =
        ReadTemplate(R"({"name": "Puff", "components": {"ParticleSystemEffect": {"particleSystem": "."},
                                                        "ParticleSystem": {"duration": 1}}})")
            .GetComponent<ParticleSystemEffect>();
    ParticleSystemEffect* effect = ParticleSystemEffect::Start(original, {});
    const RoutineHandle firstUse = effect->PendingReturn();
    // The first use is stopped at 0.6 of its 1 second. If its pending return were left running, it
    // would end the second use after 0.4 seconds, where a full second is expected.
    RunFor(0.6);
    effect->Stop();

    // The test means something only if the pool hands out the same effect again, so that is
    // asserted first.
    ASSERT_EQ(ParticleSystemEffect::Start(original, {}), effect);
    EXPECT_FALSE(firstUse.IsRunning());
    EXPECT_NEAR(TimeUntil([&] { return !effect->GetObject().ActiveSelf(); }), 1, 0.05);
}

TEST_F(EffectTest, TheFlowFieldIsDrawnAsOneArrowACellAndRedrawnAfterEachWave) {
    const RectInt area{0, -1, 3, 2};  // x from 0 to 3, z from -1 to 1
    Battle::Grid grid({}, area, {0, 0, 0});
    grid.CalculateFromGoal();
    SceneObject& shown = *ReadTemplate(R"({"name": "Field", "components": {"MeshRenderer": {},
                                              "GridDebugger": {"meshFilter": ".", "farFromGoalThreshold": 3000}}})")
                              .Clone(nullptr);
    shown.GetComponent<Battle::NavigationDebugger<Battle::Grid>>()->Init(area, grid);

    // Sharing ownership keeps the first mesh alive, so the one made after the next wave can't get
    // the same address and the comparison at the end holds.
    const std::shared_ptr<const Mesh> mesh = shown.GetComponent<MeshRenderer>()->GetMesh();
    EXPECT_EQ(mesh->Name(), "grid debug mesh");
    // Both ends of the area count, which makes 4 columns of 3 cells, or 12 squares of 4 corners
    // and 6 indices each.
    ASSERT_EQ(mesh->Vertices().size(), 4u * 12);
    EXPECT_EQ(mesh->Indices().size(), 6u * 12);
    // Squares are laid out column by column, with z from -1 up: cell (3, 0) is square 3 * 3 + 0 +
    // 1 = 10, whose corners start at vertex 40.
    const auto square = [&](int x, int z) { return std::span(mesh->Vertices()).subspan(4 * (3 * x + z + 1), 4); };
    for (const MeshVertex& corner : square(0, 0)) {
        EXPECT_EQ(corner.position, Vector3(0)) << "the goal points nowhere";
        EXPECT_EQ(corner.color, Pixel::From({0, 1, 0}));
    }
    const auto far = square(3, 0);
    EXPECT_EQ(far[0].color, Pixel::From({1, 0, 0})) << "three cells away is as far as the colours go";
    // The arrow points to -x, so its first corner, turned by -135 degrees, lies behind it.
    EXPECT_NEAR(far[0].position.x, 3 + 0.53f, 0.01f);
    EXPECT_NEAR(far[0].position.z, -0.53f, 0.01f);

    grid.CalculateFromGoal();
    EXPECT_NE(shown.GetComponent<MeshRenderer>()->GetMesh(), mesh);
}

class SoundTriggerTest : public ViewTest {
protected:
    // The member is built before this body runs, and the service is in place before a test adds a
    // trigger or a unit.
    SoundTriggerTest() { services.Install<IAudioManager>(audio); }

    SceneObject& Add(std::string_view components, SceneObject* parent = nullptr) {
        return *ReadTemplate(Format(R"({{"name": "Sound", "components": {0}}})", components)).Clone(parent);
    }

    HeardAudio audio;
};

TEST_F(SoundTriggerTest, ASoundFollowsItsChanceDelayAndPitch) {
    Add(R"({"PlaySoundOnEnable": {"soundType": "UISFX", "clipToPlay": "never", "playSoundChancePercent": 0}})");
    // The list of clips takes the place of the single one, so "unused" must not be heard.
    SceneObject& late = Add(R"({"PlaySoundOnEnable": {"soundType": "Music", "clipToPlay": "unused",
        "clipsToPlay": ["late"], "delayOffset": 1, "timeUnscaledDelay": true, "pitch": 2, "pitchSpread": 0.5}})");
    // The object is destroyed at once and game time stands still, yet the sound is due after one
    // real second: still silent at 0.9 and heard by 1.1.
    late.DestroyNow();
    Time::SetScale(0);
    RunFor(0.9);
    EXPECT_TRUE(audio.played.empty());
    RunFor(0.2);
    ASSERT_EQ(audio.played.size(), 1u);
    EXPECT_EQ(audio.Count("late"), 1);
    EXPECT_EQ(audio.played[0].type, SoundType::Music);
    EXPECT_NEAR(audio.played[0].pitch, 2, 0.5);
}

TEST_F(SoundTriggerTest, LoopsEndWithTheirObjectOrTheirUnit) {
    SceneObject& music = Add(R"({"PlayMusic": {"clipToPlay": "tune"}})");
    EXPECT_EQ(audio.loops.size(), 1u);
    music.DestroyNow();
    EXPECT_TRUE(audio.loops.empty());

    UnitShell& tank = Place(Left, "Humanity/tank", {});
    // The tank's loop begins some time after it is placed, hence the wait. It must be gone as soon
    // as the tank is dead, with no further frames.
    ASSERT_TRUE(RunUntil([&] { return audio.loops.size() == 1; }));
    Kill(tank);
    EXPECT_TRUE(audio.loops.empty());
}

TEST_F(SoundTriggerTest, AVoiceKeepsOnePaceThroughARespawnAndEndsWithItsUnit) {
    UnitShell& unit = Place(Left, "Humanity/brute", {-60, 0, 0});
    Add(R"({"PlaySoundUnitVoice": {"clipToPlay": "voice", "playInterval": 2},
            "PlaySoundUnitVoice endless": {"clipToPlay": "chatter"}})",
        &ViewOf(unit).GetObject());
    for (int life = 0; life < 2; ++life) {
        Kill(unit);
        ASSERT_EQ(&Place(Left, "Humanity/brute", {-60, 0, 0}), &unit);
    }
    // Only sounds after the two respawns count. If each life left its own timer running, there
    // would be three of them, and the counts would come to 6 and 810 instead of 2 and 270.
    audio.played.clear();
    RunFrames(270);
    EXPECT_EQ(audio.Count("voice"), 2);
    EXPECT_EQ(audio.Count("chatter"), 270);
    Kill(unit);
    // Five seconds hold more than two intervals of the voice, so a timer that outlived the unit
    // would be heard.
    RunFor(5);
    EXPECT_EQ(audio.Count("voice"), 2);
}

TEST_F(SoundTriggerTest, WarningsAreForThePlayersHeroAndTheLastSeconds) {
    Start();
    Add(R"({"PlaySoundOnGorlassAttacked": {"clipToPlay": "alarm"},
            "PlaySoundOnTimeIsRunningOut": {"clipToPlay": "tick", "timeToStartPlayingSound": 10}})");
    for (UnitShell* unit : {&Place(Left, "Humanity/warden", {-60, 0, 0}), &Place(Right, "Humanity/warden", {60, 0, 0}),
                            &Place(Left, "Humanity/brute", {-60, 0, 5})}) {
        unit->Damage(nullptr, {.damage = 50});
        unit->ScheduleDeath(DeathCause::NoHp);
    }
    // Three units are hurt and killed, but only the warden on the left sets off the alarm. The
    // enemy's warden and the player's brute leave it silent.
    EXPECT_EQ(audio.Count("alarm"), 1);
    while (Tracker().BattleTimer().TimeLeft().Value() > 0) RunFrame(0.25);
    // One tick for each second from 10 down to 0 makes 11. The frames of a quarter second are
    // short enough that no second is passed over.
    EXPECT_EQ(audio.Count("tick"), 11);
}

TEST_F(SoundTriggerTest, TheKitsButtonsClick) {
    // The click event is raised directly, so the sound is tested without a touch or a canvas.
    MakeFromResource<Button>("UI/Clickable").OnClick.Raise();
    EXPECT_EQ(audio.Count("UI/Click"), 1);
}

}  // namespace
}  // namespace Vorlen::Testing
