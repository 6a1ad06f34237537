/*
 * Checks whom an event calls, and in which order, as listeners come, go or die before and during a
 * raise. Listeners append their marks to one shared string, which then shows every call in order.
 * Each test runs for both values of Threads.
 */
#include <gtest/gtest.h>

#include "engine/base/Event.h"

namespace Vorlen::Testing {
namespace {

struct Listener : Object {
    Listener(std::string& heard, char mark) : heard(heard), mark(mark) {}
    void Hear(int) { heard += mark; }

    std::string& heard;
    char mark;
};

/// Events of one thread behave as the others do, without their lock.
class EventTest : public testing::TestWithParam<Threads>, public Object {
protected:
    // Declared first, since the listeners keep a reference to it.
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    std::unique_ptr<Event<int>> event = std::make_unique<Event<int>>(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Threads, EventTest, testing::Values(Threads::Any, Threads::One));

TEST_P(EventTest, RemovalTakesTheLastMatch) {
    for (Listener* listener : {&a, &b, &a}) event->Add(listener, &Listener::Hear);
    // This leaves a and b; removing the first match instead would give "ba".
    event->Remove(&a, &Listener::Hear);
    event->Raise(0);
    EXPECT_EQ(heard, "ab");
}

TEST_P(EventTest, ARaiseCallsThoseWhoWereThereWhenItBegan) {
    // The first raise still calls a, though it was just removed, but not the new b. The second
    // calls b alone.
    event->Add(this, [this] {
        event->RemoveAll(this);
        event->Remove(&a, &Listener::Hear);
        event->Add(&b, &Listener::Hear);
    });
    event->Add(&a, &Listener::Hear);
    event->Raise(0);
    event->Raise(0);
    EXPECT_EQ(heard, "ab");
}

TEST_P(EventTest, EitherEndMayDieFirstEvenDuringARaise) {
    auto doomed = std::make_unique<Listener>(heard, 'x');
    // A dead listener is skipped, yet the raise goes on to a after the event itself is gone.
    event->Add(this, [&] {
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Listener::Hear);
    Subscription outlived = event->Add(&a, &Listener::Hear);
    event->Raise(0);
    outlived.Cancel();
    EXPECT_EQ(heard, "a");
}

TEST_P(EventTest, AnEventThatNobodyHeardYetTakesEveryCall) {
    event->Raise(0);
    event->Remove(&a, &Listener::Hear);
    event->RemoveAll(&a);
    event->Clear();
    event->Reserve(2);
    event->Add(&a, &Listener::Hear);
    event->Raise(0);
    EXPECT_EQ(heard, "a");
}

TEST_P(EventTest, SubscriptionsEndTogether) {
    Subscriptions whileShown;
    whileShown += event->Add(&a, &Listener::Hear);
    whileShown += event->Add(&b, [this] { heard += '!'; });
    // This one stays outside the group, so it survives the Cancel although it has the same
    // listener.
    event->Add(&b, &Listener::Hear);
    whileShown.Cancel();
    event->Raise(0);
    EXPECT_EQ(heard, "b");
}

}  // namespace
}  // namespace Vorlen::Testing
