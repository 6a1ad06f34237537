/*
 * Checks when an observable value, or a pair of them, tells its subscribers of a change, and what
 * resetting and joining do. Setting a value compares it with the current one and raises only on a
 * difference; the cases cover types whose idea of equality is unusual.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/StatefulEvent/StatefulEvent.h"

namespace Vorlen::Testing {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct StatefulEventTest : testing::Test, Object {
    // Counts the raises of a single Set on a fresh value, so the result is 0 or 1 unless Set
    // raises too often.
    template <class T>
    int Raises(const T& initial, const T& next) {
        StatefulEventInt<T> value(initial);
        int raises = 0;
        value.OnValueChanged.Add(this, [&] { ++raises; });
        value.Set(next);
        return raises;
    }
};

TEST_F(StatefulEventTest, OnlyAValueThatDiffersIsRaised) {
    struct Record {
        int id;
        int ignored;
        bool Equals(const Record& other) const { return id == other.id; }
    };
    const auto shared = [](int id) { return std::make_shared<const Record>(Record{id}); };

    EXPECT_EQ(Raises(false, false), 0);
    EXPECT_EQ(Raises(false, true), 1);
    // NaN differs from itself, so setting it again raises.
    EXPECT_EQ(Raises(NAN, NAN), 1);
    EXPECT_EQ(Raises(Record{1, 2}, Record{1, 3}), 0);
    // Two separate objects are compared by their contents through Equals, not by address. Two null
    // pointers have no contents to compare and count as a change.
    EXPECT_EQ(Raises(shared(1), shared(1)), 0);
    EXPECT_EQ(Raises(shared(1), shared(2)), 1);
    EXPECT_EQ(Raises<std::shared_ptr<const Record>>(nullptr, nullptr), 1);
}

TEST_F(StatefulEventTest, ANestedChangeDoesNotAlterTheRaiseInProgress) {
    StatefulEventInt<int> value;
    std::vector<int> seen;
    // The nested Set finishes first and shows the second subscriber 2; the outer raise then goes
    // on with its own 1. The last value seen is thus older than the one stored. Setting 2 again
    // raises nothing, which ends the recursion.
    value.OnValueChanged.Add(this, [&] { value.Set(2); });
    value.OnValueChanged.Add(this, [&](int next) { seen.push_back(next); });
    value.Set(1);
    EXPECT_THAT(seen, ElementsAre(2, 1));
}

TEST_F(StatefulEventTest, ResetSilentlyRestoresTheDefaultAndDropsSubscribers) {
    StatefulEventInt<int> value(3);
    value.Set(4);
    value.OnValueChanged.Add(this, [] { ADD_FAILURE(); });
    // Goes back to the constructor's 3, not to zero. The Set below does change the value, but the
    // failing subscriber is gone.
    value.Reset();
    EXPECT_EQ(value.Value(), 3);
    value.Set(5);
}

TEST_F(StatefulEventTest, APairRaisesOncePerChange) {
    StatefulEventInt<int, int> pair;
    std::vector<std::pair<int, int>> seen;
    pair.OnValueChanged.Add(this, [&](int first, int second) { seen.emplace_back(first, second); });
    // The pair starts at 0 and 0. Changing both halves in one call raises once, and setting a half
    // to what it already holds raises nothing.
    pair.SetValues(0, 5);
    pair.SetValue1(0);
    pair.SetValues(1, 6);
    pair.SetValue2(7);
    pair.Reset();
    pair.SetValue1(9);
    EXPECT_THAT(seen, ElementsAre(Pair(0, 5), Pair(1, 6), Pair(1, 7)));
    EXPECT_EQ(pair.Value2(), 0);
}

TEST_F(StatefulEventTest, TwoValuesJoinIntoAPairThatStartsFromTheirDefaults) {
    StatefulEventInt<int> count(3);
    StatefulEventInt<std::string> name("none");
    count.Set(8);
    name.Set("eight");
    // The joined pair takes over the initial values 3 and "none", not the current 8 and "eight",
    // and both sources are used up by the move.
    StatefulEventInt<int, std::string> pair = std::move(count).Add(std::move(name));
    EXPECT_EQ(pair.Value1(), 3);
    EXPECT_EQ(pair.Value2(), "none");
    int raises = 0;
    pair.OnValueChanged.Add(this, [&] { ++raises; });
    pair.SetValues(4, "four");
    EXPECT_EQ(raises, 1);
}

}  // namespace
}  // namespace Vorlen::Testing
