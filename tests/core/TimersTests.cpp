/*
 * Checks waits for time, frames, conditions and the main thread by stepping a test clock frame by
 * frame. Each frame first runs the actions queued from elsewhere and then the waits, in the order
 * they were made. The letters added to `notes` show that order.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/Helpers/TimeManager.h"
#include "core/support/ServicesTest.h"

namespace Vorlen::Testing {
namespace {

struct TimersTest : ServicesTest {
    auto Note(std::string text) {
        return [this, text] { notes += text; };
    }

    // The base class has already added the timers when members are initialised, so the instance
    // exists here.
    ITimers& timers = Timers::Instance();
    std::string notes;
};

TEST_F(TimersTest, DueWaitsEndInOrderAfterTheirLastProgress) {
    timers.Wait(1, this, [&](float share) { notes += Format("{0} ", share); }).Done(this, Note("a"));
    // Both waits fall due in the third frame, at 1 second, and end in the order they were made
    // although 0.9 is due earlier. The wait of 0 made during that pass still ends in the same
    // frame, after "b".
    timers.Wait(0.9f).Done(this, [&] { timers.Wait(0).Done(this, Note("c")); }).Done(this, Note("b"));
    for (const double seconds : {0.25, 0.5, 0.25}) RunFrame(seconds);
    EXPECT_EQ(notes, "0.25 0.75 1 abc");
}

TEST_F(TimersTest, APauseStopsOnlyGameTime) {
    TimeManager::SetPause(true);
    const auto scaled = timers.Wait(0.5f);
    const auto real = timers.WaitUnscaled(0.5f);
    RunFrame(1);
    EXPECT_TRUE(real.IsResolved());
    EXPECT_TRUE(scaled.IsPending());
    TimeManager::SetPause(false);
    RunFrame(0.5);
    EXPECT_TRUE(scaled.IsResolved());
}

TEST_F(TimersTest, OneFrameIsALaterFrameEvenWhenThisOneIsSlow) {
    timers.WaitOneFrame().Done(this, [&] {
        timers.WaitOneFrame().Done(this, Note("b"));
        // Time moves on within the frame, yet the wait just made must not end in it: a frame is
        // counted, not measured.
        clock.Advance(1);
        notes += "a";
    });
    RunFrame();
    EXPECT_EQ(notes, "a");
    RunFrame();
    EXPECT_EQ(notes, "ab");
}

TEST_F(TimersTest, AConditionIsAskedOncePerFrameUntilItHoldsOrItsOwnerGoes) {
    int asked = 0;
    auto owner = std::make_unique<Object>();
    const auto orphan = timers.WaitForTrue(owner.get(), [] { return true; });
    const auto wait = timers.WaitForTrue(this, [&] { return ++asked == 3; });
    // The owner goes before the first frame, so its condition, though true, leaves the promise
    // pending.
    owner.reset();
    RunFrames(2);
    EXPECT_TRUE(wait.IsPending());
    RunFrames(2);
    EXPECT_TRUE(wait.IsResolved());
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(orphan.IsPending());
}

TEST_F(TimersTest, AThrowingConditionDoesNotStarveLaterWaits) {
    timers.WaitForTrue(this, []() -> bool { throw std::runtime_error("broken"); });
    const auto later = timers.WaitOneFrame();
    RunFrames(3);
    EXPECT_TRUE(later.IsResolved());
    // Three frames log the error once: a condition that throws is dropped, not asked again.
    EXPECT_EQ(log.Take("broken"), 1);
}

TEST_F(TimersTest, ActionsFromOtherThreadsRunBeforeTheWaits) {
    timers.Wait(0).Done(this, Note("c"));
    std::thread([&] {
        // The inner action is queued behind "a" instead of running at once, yet still runs in this
        // frame, before the wait that was made first.
        timers.WaitForMainThread(this, [&] { timers.WaitForMainThread(this, Note("b")); });
        timers.WaitForMainThread(this, Note("a"));
    }).join();
    RunFrame();
    EXPECT_EQ(notes, "abc");
}

TEST_F(TimersTest, AWaitThatEndsOrAnActionThatRunsIsTheFramesWork) {
    timers.Wait(1);
    RunFrame(0.5);
    // A wait that merely progresses leaves the frame idle; its end, or a queued action even if
    // empty, makes it busy.
    EXPECT_TRUE(World::Current().WasIdle());
    RunFrame(0.5);
    EXPECT_FALSE(World::Current().WasIdle());
    RunFrame();
    EXPECT_TRUE(World::Current().WasIdle());
    std::thread([&] { timers.WaitForMainThread(this, [] {}); }).join();
    RunFrame();
    EXPECT_FALSE(World::Current().WasIdle());
}

TEST_F(TimersTest, DestroyedInsideTheirOwnPassTheyDropTheRest) {
    // The callback destroys the object that holds the timers while they are passing through their
    // waits. The second wait is due in the same frame but must not be touched any more.
    timers.Wait(0).Done(this, [&] { rootObject->DestroyNow(); });
    const auto later = timers.Wait(0);
    RunFrames(2);
    EXPECT_TRUE(later.IsPending());
}

}  // namespace
}  // namespace Vorlen::Testing
