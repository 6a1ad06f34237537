/*
 * Reads and writes small types as JSON by way of their Describe methods, which name the fields in
 * order. ParseJson is for data: it passes over unknown members, and answers damage with an empty
 * result and one log line. ReadAsContent hands the codec a ContentReader, which takes short forms
 * and enum names but throws JsonError at anything unexpected. A test of SpareLists, which reuses
 * the memory of vectors, stands beside these.
 */
#include <gtest/gtest.h>
#include <bit>

#include "engine/base/Quaternion.h"
#include "engine/base/Serialisation.h"
#include "engine/base/SpareLists.h"
#include "engine/base/support/LogCatcher.h"

namespace Vorlen::Testing {
namespace {

VORLEN_ENUM(Side, uint8_t, Left = 10, Right = 0x14, Both);

struct Wrapped {
    int value = 0;
    void Describe(Fields& fields) { fields.Add("value", value); }
};

struct Sample {
    uint64_t id = 7;
    int64_t debt = 0;
    Side side = Side::Left;
    Vector2 at;
    std::vector<Wrapped> items;

    void Describe(Fields& fields) {
        // Required binds content only: ParseJson leaves a missing id at 7, while ReadAsContent
        // throws.
        fields.Required("id", id);
        fields.Add("debt", debt);
        fields.Add("side", side);
        fields.Add("at", at);
        fields.Add("items", items);
    }
};

struct Nested {
    std::optional<Wrapped> maybe;
    std::map<std::string, Wrapped> byName;
    // Differs from the 0 of Wrapped itself, to show that reading an empty object keeps what the
    // owner had set.
    Wrapped inner{5};
    std::string text = "keep";

    void Describe(Fields& fields) {
        fields.Add("maybe", maybe);
        fields.Add("byName", byName);
        fields.Add("inner", inner);
        fields.Add("text", text);
    }
};

Sample ReadAsContent(std::string_view text) {
    ContentReader content;
    Sample sample;
    Codec<Sample>::Read(sample, Json::Parse(text), &content);
    return sample;
}

TEST(SpareLists, NestedListsStartEmptyAndTheRoomGivenBackLastIsTakenFirst) {
    std::vector<Wrapped> outer = SpareLists<Wrapped>::Take();
    outer.resize(100);
    const Wrapped* outerRoom = outer.data();
    std::vector<Wrapped> inner = SpareLists<Wrapped>::Take();
    EXPECT_TRUE(inner.empty());
    inner.resize(3);
    SpareLists<Wrapped>::GiveBack(std::move(inner));
    // The order matters: the room for 100 goes back last, so the next Take must return it and not
    // the room for 3.
    SpareLists<Wrapped>::GiveBack(std::move(outer));

    const std::vector<Wrapped> again = SpareLists<Wrapped>::Take();
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(again.data(), outerRoom);
    EXPECT_GE(again.capacity(), 100u);
}

TEST(Fields, JsonKeepsOrderAndExactIntegers) {
    // These are the largest uint64_t and the smallest int64_t. A detour through double would round
    // the first up to 2^64, which no longer fits.
    const std::string text = R"({"id":18446744073709551615,"debt":-9223372036854775808,"side":20,)"
                             R"("at":{"x":0.1,"y":-2.0},"items":[{"value":3}]})";
    EXPECT_EQ(ToJson(ParseJson<Sample>(text).value()).Compact(), text);
    EXPECT_EQ(ParseJson<Sample>(R"({"unknown": 1, "items": null})").value().id, 7u);
}

TEST(Fields, FloatsReadBackTheSame) {
    // The bits run from the smallest subnormal to just below infinity, at 0x7F800000. The step
    // makes that about 2140 numbers, spread over all the positive exponents.
    for (uint32_t bits = 1; bits < 0x7F800000; bits += 1'000'003) {
        const auto number = std::bit_cast<float>(bits);
        ASSERT_EQ(ParseJson<float>(ToJson(number).Compact()), number);
    }
}

TEST(Fields, AMissingMemberKeepsItsDefaultAtEveryDepth) {
    const Nested read =
        ParseJson<Nested>(R"({"maybe": {}, "byName": {"a": {"value": 2}, "b": {}}, "inner": {}})").value();
    // An empty object is not null: it creates the optional value, with the defaults of Wrapped.
    EXPECT_EQ(read.maybe->value, 0);
    EXPECT_EQ(read.byName.at("a").value, 2);
    EXPECT_EQ(read.byName.at("b").value, 0);
    EXPECT_EQ(read.inner.value, 5);
    EXPECT_EQ(read.text, "keep");
    EXPECT_EQ(ToJson(read).Compact(),
              R"({"maybe":{"value":0},"byName":{"a":{"value":2},"b":{"value":0}},"inner":{"value":5},"text":"keep"})");

    const Nested empty = ParseJson<Nested>(R"({"maybe": null, "byName": null})").value();
    EXPECT_FALSE(empty.maybe);
    EXPECT_TRUE(empty.byName.empty());
}

TEST(Fields, DamagedJsonIsAnErrorLine) {
    LogCatcher log;
    // Besides broken syntax, these hold numbers just outside their type, such as 256 for a
    // uint8_t, 1e60 for a float and 1e400 for a double. The short forms that content may use are
    // refused here too. The 100,000 brackets must end in an error and not exhaust the stack.
    const std::string cases[] = {"",
                                 "{",
                                 "[]",
                                 R"({"id": -1})",
                                 R"({"id": 1.5})",
                                 R"({"side": 256})",
                                 R"({"id": "1"})",
                                 R"({"debt": 9223372036854775808})",
                                 R"({"at": {"x": 1e60}})",
                                 R"({"items": [3]})",
                                 R"({"items": {"value": 3}})",
                                 R"({"side": "Left"})",
                                 R"({"debt": 1e400})",
                                 std::string(100'000, '[')};
    for (const std::string& text : cases) {
        EXPECT_FALSE(ParseJson<Sample>(text)) << text;
        // One line for each text, so a failure deep inside must not be logged again on the way
        // out.
        EXPECT_EQ(log.Take("Can't read JSON"), 1) << text;
    }
}

TEST(Fields, ContentIsTerseButStrict) {
    const Sample sample = ReadAsContent(R"({"id": 1, "side": "Both", "at": [1, 2], "items": [3, 4]})");
    EXPECT_EQ(static_cast<int>(sample.side), 21);
    EXPECT_EQ(sample.at, Vector2(1, 2));
    EXPECT_EQ(sample.items.at(1).value, 4);

    EXPECT_EQ(EnumName(Side::Right), "Right");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(static_cast<Side>(3)), "3");
    EXPECT_EQ(ParseEnum<Side>("Both"), Side::Both);
    // A list of names is joined bit by bit: 10 | 21 is 31, which has no name of its own.
    EXPECT_EQ(ReadAsContent(R"({"id": 1, "side": ["Left", "Both"]})").side, static_cast<Side>(10 | 21));

    // In turn: the required id is missing, a member is unknown, an enum is given as a number, and
    // a vector of two gets three.
    for (const char* text :
         {"{}", R"({"id": 1, "typo": 1})", R"({"id": 1, "side": 10})", R"({"id": 1, "at": [1, 2, 3]})"}) {
        EXPECT_THROW(ReadAsContent(text), JsonError) << text;
    }
}

}  // namespace
}  // namespace Vorlen::Testing
