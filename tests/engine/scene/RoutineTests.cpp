/*
 * Starts coroutines on a component and follows them through the text they append to `told`. A
 * routine runs at once up to its first wait, inside StartRoutine, and goes on during later frames.
 * The tests cover which clock a wait follows, what counts as idle, and the ways a routine ends.
 */
#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

class RoutineTest : public SceneTest {
protected:
    Routine Nap() {
        told += "nap ";
        co_await WaitRealSeconds(1);
    }

    Routine Day() {
        co_await Nap();
        told += "real ";
        co_await WaitSeconds(1);
        told += "scaled ";
        co_await EndOfFrame();
        told += "end ";
    }

    // The function is taken by value, because the coroutine keeps it beyond the call; a reference
    // to a temporary would dangle. The first dot comes before the first wait.
    Routine Count(std::function<void()> each = [] {}) {
        for (;; co_await NextFrame()) {
            told += '.';
            each();
        }
    }

    Routine After(RoutineHandle other) {
        co_await other;
        told += "after";
    }

    Routine Outer(Routine inner) { co_await inner; }

    std::string told;
    Component* owner = SceneObject::Create("Owner")->AddComponent<Component>();
};

TEST_F(RoutineTest, WaitsFollowTheirClocks) {
    Time::SetScale(0);
    owner->StartRoutine(After(owner->StartRoutine(Day())));
    EXPECT_EQ(told, "nap ");
    RunFor(5);
    // The nap ends by real time, but at scale 0 the scaled second makes no progress.
    EXPECT_EQ(told, "nap real ");
    Time::SetScale(2);
    // 0.5 seconds at scale 2 are the whole scaled second. The end of the frame follows in the same
    // frame, while the waiting routine goes on in the next.
    RunFrame(0.5);
    EXPECT_EQ(told, "nap real scaled end ");
    RunFrame();
    EXPECT_EQ(told, "nap real scaled end after");
}

TEST_F(RoutineTest, AFrameIsIdleWhenItOpensNoSceneAndEndsNoRoutinesWaitButForAFrame) {
    RunFrame();
    EXPECT_TRUE(world.WasIdle());
    owner->StartRoutine(Nap());
    RunFrame(0.5);
    EXPECT_TRUE(world.WasIdle()) << "a routine that waits on is no work";
    RunFrame(0.5);
    EXPECT_FALSE(world.WasIdle());
    RunFrame();
    EXPECT_TRUE(world.WasIdle());

    // Such as one that looks each frame whether a download has come.
    owner->StartRoutine(Count());
    RunFrames(3);
    // One dot at the start and one for each of the three frames.
    EXPECT_EQ(told, "nap ....");
    EXPECT_TRUE(world.WasIdle());

    ReadTemplate("{}");
    world.AddScene("Empty", templates.back());
    world.LoadScene("Empty");
    RunFrame();
    EXPECT_FALSE(world.WasIdle());
    world.NoteWork();
    EXPECT_FALSE(world.WasIdle());
}

TEST_F(RoutineTest, EndsByHandleByDeactivationAndWithItsOwner) {
    owner->StartRoutine(Count()).Stop();
    owner->StartRoutine(Count());
    owner->GetObject().SetActive(false);
    owner->GetObject().SetActive(true);
    RunFrames(3);
    // One dot from each start. Activating the owner again does not revive the routine.
    EXPECT_EQ(told, "..");

    const RoutineHandle suicidal = owner->StartRoutine(Outer(Count([this] {
        // Dot 3 comes at the start and dot 4 in the first frame, where the owner is destroyed
        // while its own routine is running.
        if (told.size() == 4) owner->GetObject().DestroyNow();
    })));
    RunFrames(3);
    EXPECT_EQ(told, "....");
    EXPECT_FALSE(suicidal.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutineAndIsLogged) {
    // Count throws before its first wait, so the routine is over when StartRoutine returns. The
    // error passes through both levels but is logged once.
    EXPECT_FALSE(owner->StartRoutine(Outer(Count([] { throw std::runtime_error("boom"); }))).IsRunning());
    EXPECT_EQ(log.Take("boom"), 1);
}

}  // namespace
}  // namespace Vorlen::Testing
