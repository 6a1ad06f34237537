/*
 * Pins down how deferreds settle, call back, combine and go back to their pools. Callbacks are
 * registered with an owner and append letters to `notes`, so one string shows which of them ran
 * and in what order. The three pending deferreds of the fixture are settled by hand, which lets a
 * test look at a combination between two outcomes.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/Promises/Deferred.h"
#include "engine/base/support/LogCatcher.h"

namespace Vorlen::Testing {
namespace {

using testing::ThrowsMessage;

// Being an Object lets the fixture own its callbacks, which are skipped once their owner is gone.
struct PromiseTest : testing::Test, Object {
    auto Note(std::string text) {
        return [this, text] { notes += text; };
    }
    void NoteResults(int number, const std::string& text) { notes += std::to_string(number) + text; }

    // Ask this of a settled promise: Fail then runs at once, before the function returns. A
    // pending one would keep a callback that refers to the local `reason`.
    std::string ReasonOf(const IPromise<>& promise) {
        std::string reason = "not rejected";
        promise.Fail(this, [&](const Failure& failure) { reason = failure.Message(); });
        return reason;
    }

    LogCatcher log;
    std::string notes;
    Deferred<> a = Deferred<>::GetFromPool();
    Deferred<> b = Deferred<>::GetFromPool();
    Deferred<> c = Deferred<>::GetFromPool();
};

TEST_F(PromiseTest, CallbacksRunInOrderAndLateOnesAtOnce) {
    const auto pair = Deferred<int, std::string>::GetFromPool();
    pair.Done(this, Note("a")).Fail(this, Note("!")).Done(this, &PromiseTest::NoteResults).Always(this, Note("b"));
    // While callbacks run, the deferred already counts as settled. The "c" added from inside one
    // therefore runs on the spot, ahead of the "d" that was registered earlier.
    pair.Done(this, [&] { pair.Done(this, Note("c")).Fail(this, Note("!")); }).Done(this, Note("d"));
    EXPECT_EQ(notes, "");
    pair.Resolve(7, "x");
    EXPECT_EQ(notes, "a7xbcd");

    notes.clear();
    a.Always(this, Note("a")).Done(this, Note("!")).Fail(this, Note("b"));
    a.Reject("no").Done(this, Note("!")).Always(this, Note("c")).Fail(this, Note("d"));
    EXPECT_EQ(notes, "abcd");
}

TEST_F(PromiseTest, SettlingTwiceThrowsAndKeepsTheFirstOutcome) {
    const auto pair = Deferred<int, std::string>::GetFromPool();
    pair.Resolve(1, "a");
    // Only a deferred without results names its state.
    EXPECT_THAT([&] { pair.Resolve(2, "b"); }, ThrowsMessage<std::logic_error>("The deferred is already settled"));
    EXPECT_THAT([&] { pair.Reject("late"); }, ThrowsMessage<std::logic_error>("The deferred is already settled"));
    pair.Done(this, &PromiseTest::NoteResults);
    EXPECT_EQ(notes, "1a");

    a.Reject("no");
    EXPECT_THAT([&] { a.Resolve(); }, ThrowsMessage<std::logic_error>("CurrentState == Rejected"));
    b.Resolve();
    EXPECT_THAT([&] { b.Resolve(); }, ThrowsMessage<std::logic_error>("CurrentState == Resolved"));
    EXPECT_THAT([&] { b.Reject("late"); }, ThrowsMessage<std::logic_error>("The deferred is already settled"));
}

TEST_F(PromiseTest, CallbacksOfAnOwnerThatIsGoneAreSkipped) {
    auto owner = std::make_unique<Object>();
    // The first callback destroys the owner of the second in the middle of the settlement, so
    // owners have to be checked at each callback's turn and not once at the start.
    a.Done(this, [&] { owner.reset(); }).Done(owner.get(), Note("!")).Done(this, Note("a"));
    a.Resolve();
    EXPECT_EQ(notes, "a");
}

TEST_F(PromiseTest, ACallbackMayReplaceTheDeferredBeingSettled) {
    // Assigning to `a` drops the handle that Resolve was called through. The settlement must hold
    // the old state itself to reach the second callback and to return a resolved promise.
    a.Done(this, [&] { a = Deferred<>::GetFromPool(); }).Done(this, Note("a"));
    EXPECT_TRUE(a.Resolve().IsResolved());
    EXPECT_EQ(notes, "a");
    EXPECT_TRUE(a.IsPending());
}

TEST_F(PromiseTest, AThrowingStepEndsTheSettlementAndLeavesItsChainPending) {
    // The exception leaves through Resolve after the state has changed, so `a` is resolved, while
    // the callbacks behind the throwing one don't run and nothing settles the chained promise.
    const auto chained = a.Then(this, []() -> IPromise<> { throw std::runtime_error("broken"); });
    a.Done(this, Note("!"));
    EXPECT_THROW(a.Resolve(), std::runtime_error);
    EXPECT_TRUE(a.IsResolved());
    EXPECT_TRUE(chained.IsPending());
    EXPECT_EQ(notes, "");
}

TEST_F(PromiseTest, SequenceStopsAtTheFirstFailure) {
    // A step notes its name when it is started, not when its promise settles, so `notes` shows how
    // far the sequence has come: "a" at once, "b" after the first success, "c" not at all.
    const auto step = [&](const char* name, IPromise<> promise) {
        return [=, this] {
            notes += name;
            return promise;
        };
    };
    const auto sequence = Deferred<>::Sequence(this, {step("a", a), step("b", b), step("c", c)});
    EXPECT_EQ(notes, "a");
    a.Resolve();
    b.Reject("step {0}", "two");
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(ReasonOf(sequence), "step two");
    EXPECT_TRUE(Deferred<>::Sequence(this, {}).IsResolved());
}

TEST_F(PromiseTest, AllWaitsForTheLastSuccessOrTheFirstFailure) {
    const auto succeeding = Deferred<>::All({a, b});
    // One of the two has failed beforehand, so this is rejected at once. The later rejection of
    // `c` must be ignored, as settling twice would throw.
    const auto failing = Deferred<>::All({c, Deferred<int>::Rejected("first")});
    EXPECT_EQ(ReasonOf(failing), "first");
    c.Reject("second");
    a.Resolve();
    EXPECT_TRUE(succeeding.IsPending());
    b.Resolve();
    EXPECT_TRUE(succeeding.IsResolved());
    EXPECT_TRUE(Deferred<>::All({}).IsResolved());
}

TEST_F(PromiseTest, RaceWaitsForTheFirstSuccessOrTheLastFailure) {
    const auto succeeding = Deferred<>::Race({a, b, c});
    const auto failing = Deferred<>::Race({a, b});
    b.Reject("first");
    a.Reject("last");
    // The reason kept is that of the failure that came last in time, from `a`, though `b` stands
    // last in the list.
    EXPECT_EQ(ReasonOf(failing), "last");
    EXPECT_TRUE(succeeding.IsPending());
    c.Resolve();
    EXPECT_TRUE(succeeding.IsResolved());
    // An empty race has no winner and is rejected, whereas an empty All or Sequence succeeds.
    EXPECT_EQ(ReasonOf(Deferred<>::Race({})), "Deferred.Race called with empty array - no winner");
}

TEST_F(PromiseTest, AReasonThatCannotBeFormattedIsLoggedAndKept) {
    EXPECT_EQ(ReasonOf(Deferred<>::Rejected("{0} of {1}", 1)), "{0} of {1}");
    EXPECT_EQ(log.Take("Can't format"), 1);
}

TEST_F(PromiseTest, ADeferredReleasedOnAnyThreadIsReusedClean) {
    // A type local to the test has a pool of its own, so the counts below aren't disturbed by
    // other tests.
    struct Result {};
    auto abandoned = Deferred<Result>::GetFromPool();
    abandoned.Done(this, Note("!"));
    // The thread's closure takes over the last handle and releases it there; joining makes sure
    // this is done before the pool is counted.
    std::thread([held = std::move(abandoned)] {}).join();
    EXPECT_EQ(Deferred<Result>::PoolCapacity(), 1);

    Deferred<Result>::Resolved({});
    EXPECT_TRUE(Deferred<Result>::GetFromPool().IsPending());
    // One object served all three uses. It came back pending, and the abandoned callback was
    // dropped instead of running when the object was next resolved.
    EXPECT_EQ(Deferred<Result>::CreatedCount(), 1);
    EXPECT_EQ(notes, "");
}

TEST_F(PromiseTest, ALongChainIsReleasedWithoutOverflowingTheStack) {
    constexpr int Length = 100'000;
    IPromise<> last = a;
    // `a` is pending, so no step runs; each Then just hangs one more promise on the chain.
    // Dropping both handles frees all of it, and freeing link by link through recursion would go
    // 100,000 calls deep.
    for (int link = 0; link < Length; ++link) last = last.Then(this, [] { return Deferred<>::Resolved(); });
    last = {};
    a = {};
    EXPECT_GT(Deferred<>::PoolCapacity(), Length);
}

}  // namespace
}  // namespace Vorlen::Testing
