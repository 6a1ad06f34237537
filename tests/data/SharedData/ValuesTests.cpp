/*
 * Checks the value types that the rest of the data is built from: centimetre arithmetic, string
 * hashes, links, random rolls, buffs, enumeration keys and small state records. Many expectations
 * are exact numbers, so they hold rounding, overflow and hash formulas to one result, and not just
 * to being consistent with themselves. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>
#include <set>
#include <unordered_set>

#include "data/SharedData/AbilityCardState.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Battle/BuffParams.h"
#include "data/SharedData/BattleCard.h"
#include "data/SharedData/Cm/Cm.h"
#include "data/SharedData/Cm/Vector3Cm.h"
#include "data/SharedData/Config/Links/Link.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/ServerAddress.h"
#include "data/SharedData/Config/TutorialConfig.h"
#include "data/SharedData/MetaEnums.h"
#include "data/SharedData/MetaRandomizer.h"
#include "data/SharedData/PlayerInfo.h"
#include "data/SharedData/QualityOptions.h"
#include "data/SharedData/ResourcePathArguments.h"
#include "data/SharedData/StringHash.h"
#include "data/SharedData/UnitState.h"
#include "data/SharedData/UnitType.h"
#include "engine/base/support/LogCatcher.h"

namespace Vorlen::Testing {

namespace {

Vector3Cm Point(int x, int y, int z) {
    return {Cm(x), Cm(y), Cm(z)};
}

TEST(Cm, RoundsTheSinglePrecisionProductToEven) {
    // The product with 100 is rounded to a whole number, and a tie goes to the even one: 12.5
    // gives 12 and 37.5 gives 38. In single precision 1.005f and 0.005f land exactly on the ties
    // 100.5 and 0.5, so they give 100 and 0.
    const std::pair<float, int> cases[] = {{1.005f, 100},  {0.125f, 12}, {0.375f, 38}, {-0.125f, -12},
                                           {-0.375f, -38}, {0.005f, 0},  {2.5f, 250}};
    for (const auto& [meters, centimetres] : cases) EXPECT_EQ(Cm::RoundToCm(meters).Value(), centimetres) << meters;
}

TEST(Cm, TruncatesAndWraps) {
    // Division drops the fraction towards zero, so -3.5 becomes -3 and not -4.
    EXPECT_EQ(Cm(-7) / 2, Cm(-3));
    EXPECT_EQ(Cm(7) / Cm(2), Cm(3));
    EXPECT_EQ(Cm(INT32_MAX) + Cm::one(), Cm(INT32_MIN));
    // The last one is just below 4097 squared, which single precision cannot tell from it.
    const std::pair<int, int> roots[] = {{99, 9}, {100, 10}, {0, 0}, {-4, 0}, {4097 * 4097 - 1, 4097}};
    // Roots lose their fraction too, and a negative value gives 0. The last root is about
    // 4096.9999, and floats near it lie some 0.0005 apart, so it becomes 4097 before the fraction
    // is cut.
    for (const auto& [square, root] : roots) EXPECT_EQ(Cm(square).GetSquareRootCm().Value(), root) << square;
}

TEST(Vector3Cm, MeasuresConvertsAndHashes) {
    EXPECT_EQ(Vector3Cm::Distance({}, Point(300, 400, 0)), Cm(500));
    EXPECT_EQ(Vector3Cm::Distance(Point(7, -8, 9), Point(7, -8, 9)), Cm(0));
    EXPECT_EQ(Vector3Cm::right().magnitudeCm(), Cm::one());
    // Whole-number vectors are in metres, so 1 and 2 become 100 and 200 cm.
    EXPECT_EQ(Vector3Cm(Vector3Int{1, 0, 2}), Point(100, 0, 200));
    EXPECT_EQ(Point(150, -20, 5).ToVector3(), Vector3(150 * 0.01f, -20 * 0.01f, 5 * 0.01f));
    EXPECT_EQ(Point(100, 0, -50).ToString(), "Vector3Cm: (1.00m (100cm); 0.00m (0cm); -0.50m (-50cm))");
    EXPECT_EQ(Point(1, 2, 3)[2], Cm(3));
    EXPECT_THROW(Point(1, 2, 3)[3], std::out_of_range);
    // These are fixed results of the hash formula: a different formula would fail here even if
    // equal points still hashed alike.
    EXPECT_EQ(Point(1, 2, 0).GetHashCode(), 16392);
    EXPECT_EQ(Vector3Cm::forward().GetHashCode(), 8388608);
    EXPECT_EQ(Vector3Cm::backward().GetHashCode(), -1);
}

TEST(StringHash, RunsOverUtf16Units) {
    // Two running values start at 5381, and the result is the first plus 1566083941 times the
    // second, modulo 2^32. With no characters to mix in, that is 5381 + 5381 * 1566083941, which
    // wraps to 371857150.
    EXPECT_EQ(StringHash(""), 371857150);
    EXPECT_EQ(StringHash("abc"), 1099313834);
    // The character is one code point but two UTF-16 units, 0xD83D and 0xDE00. The first unit goes
    // into one running value and the second into the other, so hashing UTF-8 bytes or whole code
    // points would give another number.
    const uint32_t ofSurrogatePair = ((5381u * 33) ^ 0xD83D) + ((5381u * 33) ^ 0xDE00) * 1566083941u;
    EXPECT_EQ(StringHash("\U0001F600"), static_cast<int32_t>(ofSurrogatePair));
}

TEST(Link, OnlyTheExactPlaceholdersMeanNoLink) {
    for (const char* id : {"", "null", "No Link"}) EXPECT_FALSE(LinkToUnit(id).HasValue()) << id;
    // The comparison neither ignores case nor trims spaces, so each of these counts as a real id.
    for (const char* id : {"Null", "no link", "null ", " "}) EXPECT_TRUE(LinkToUnit(id).HasValue()) << id;
    EXPECT_TRUE(AbilityCardState(LinkToCard("null"), 1, 1).HasValue());
    // A string must be turned into a link explicitly, and a link of one kind cannot be built from
    // another, so mixed-up ids fail to compile.
    static_assert(!std::is_convertible_v<std::string, LinkToUnit> && !std::is_constructible_v<LinkToUnit, LinkToCard>);
    static_assert(LinkToChallenge::TypeName == "Vorlen.SharedData.Config.Links.LinkToChallenge");
}

TEST(Link, SomeKindsLogTheHashOfAnEmptyId) {
    LogCatcher log;
    EXPECT_EQ(LinkToUnit().GetHashCode(), 0);
    EXPECT_EQ(log.Take("Trying to get a Hash Code of LinkToUnit without set unitId!"), 1);
    EXPECT_EQ(LinkToShopLot().GetHashCode(), 0);
    EXPECT_EQ(log.Take("without set shopLotId;!"), 1);
    // The empty id, "a" and "A" are three different keys; the second "a" is the duplicate.
    EXPECT_EQ((std::unordered_set{LinkToCard(), LinkToCard("a"), LinkToCard("A"), LinkToCard("a")}).size(), 3u);
}

TEST(Link, EqualIdsAreEqualWhetherOrNotTheirHashIsRemembered) {
    const LinkToUnit remembered("tank"), fresh("tank");
    // Only `remembered` has computed its hash when the two are compared, so equality must not
    // depend on the stored hash.
    const int32_t hash = remembered.GetHashCode();
    EXPECT_EQ(remembered, fresh);
    EXPECT_EQ(fresh.GetHashCode(), hash);
    EXPECT_NE(remembered, LinkToUnit("Tank"));
}

TEST(MetaRandomizer, FollowsTheSeedAlone) {
    EXPECT_EQ(SubtractiveGenerator(0).Next(), 1559595546);
    // A roll scales this first draw to its range: 534011718 / 2147483647 is about 0.2487, so a
    // roll from 0 to 100 with seed 1 gives 24.
    EXPECT_EQ(SubtractiveGenerator(1).Next(), 534011718);
    EXPECT_EQ(MetaRandomizer::Roll(0, 0, 100, 0), 72);
    // A negative seed counts by its magnitude: -1 draws the same 0.2487 as 1, and 10 + 24 gives
    // 34.
    EXPECT_EQ(MetaRandomizer::Roll(-1, 10, 110, 7), 34);
    EXPECT_EQ(MetaRandomizer::Roll(42, 0, 10, 0), 6);
    EXPECT_EQ(MetaRandomizer::Roll(1, 0, 100, 0), 24);
    // The shift takes no part in the roll.
    for (const int32_t seed : {0, 1, -77, INT32_MAX}) {
        EXPECT_EQ(MetaRandomizer::Roll(seed, 0, 1, 5), 0);
        EXPECT_EQ(MetaRandomizer::Roll(seed, -50, 50, 1), MetaRandomizer::Roll(seed, -50, 50, 9));
    }
    // INT32_MIN has no positive counterpart in 32 bits, so its magnitude cannot be had by negating
    // it. The draws also show that the upper bound, 6, is left out.
    SubtractiveGenerator stream(INT32_MIN);
    std::set<int32_t> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(stream.Next(3, 6));
    EXPECT_EQ(drawn, (std::set{3, 4, 5}));
}

TEST(Buffs, ChangeOneStatAndTieToEven) {
    // The absolute part is added first and the factor is in thousandths: (100 + 20) * 1500 / 1000
    // = 180.
    EXPECT_EQ(BuffParams::CalculateBuff(100, 20, 1500), 180);
    EXPECT_EQ(BuffParams::CalculateBuff(7, 0, 1001), 7);

    const BuffWrapper armor{BuffEffect::Armor, BuffOperation::Percentage, 0, 1400, 30};
    EXPECT_TRUE(armor.GetBuff().IsTheSameFor({1000, 1000, 1000, 1400, 99, 30, BuffOperation::Percentage}));
    // A partial percentage moves from the neutral 1000 towards the full value: 1000 + 0.5 * 400 =
    // 1200. The share is held between 0 and 1, so 1.7 gives the full buff and -1 gives none.
    EXPECT_EQ(armor.GetPartialBuff(0.5f).armor, 1200);
    EXPECT_EQ(armor.GetPartialBuff(1.7f).armor, 1400);
    EXPECT_EQ(armor.GetPartialBuff(-1).armor, 1000);

    const BuffWrapper damage{BuffEffect::Damage, BuffOperation::Absolute, 5, 0, 30};
    // Half of 5 is 2.5, which ties to 2, and the full 5 makes 7; rounding the tie up would make 8.
    EXPECT_TRUE((damage.GetPartialBuff(0.5f) + damage.GetBuff()).IsTheSameFor({.damagePerShot = 7}));
}

TEST(Enumerations, GiveGroupsAndTextKeys) {
    EXPECT_EQ(GetUnitTypeGroup(UnitType::VehicleUnit), UnitTypeGroup::SquadUnitRegular);
    EXPECT_EQ(GetUnitTypeGroup(UnitType::Headquarters), UnitTypeGroup::PlayerBuildingFixed);
    EXPECT_EQ(GetUnitTypeGroup(UnitType::Undefined), UnitTypeGroup{});
    EXPECT_EQ(Invert(Factions::Left), Factions::Right);
    EXPECT_EQ(Invert(Factions{}), Factions{});
    EXPECT_EQ(GetL10nKey(UnitType::SniperTower), "#unit_type_snipertower_name");
    EXPECT_EQ(GetL10nKey(UnitParameter::ArmorPenetration), "#unit_parameter_armorpenetration_name");
    EXPECT_EQ(GetL10nTooltipKey(UnitParameter::ArmorPenetration), "#unit_parameter_armorpenetration_tooltip");
    // A value without a name puts its number into the key.
    EXPECT_EQ(GetL10nKey(BuildingParameter{12}), "#building_parameter_12_name");
}

TEST(StateRecords, CompareByWhatTheyOwn) {
    const UnitState rifle(LinkToUnit("rifle"), 3, 10);
    // The third number takes no part in equality, while the level does.
    EXPECT_EQ(rifle, UnitState(LinkToUnit("rifle"), 3, 99));
    EXPECT_NE(rifle, UnitState(LinkToUnit("rifle"), 4, 10));
    EXPECT_EQ(rifle.ToString(), "UnitState for unit 'rifle' (lvl: 3)");

    const AbilityCardState strike(LinkToCard("strike"), 2, 5);
    // The arguments are the count and then the level, as the text below shows, and a different
    // count alone makes two states unequal.
    EXPECT_NE(strike, AbilityCardState(LinkToCard("strike"), 3, 5));
    EXPECT_EQ(strike.ToString(), "AbilityCardState for card 'strike': lvl: 5, count: 2");

    // A card state takes the placeholder for a card; a unit state does not.
    EXPECT_TRUE(AbilityCardState(LinkToCard("null"), 0, 0).HasValue());
    EXPECT_FALSE(AbilityCardState().HasValue());
    EXPECT_FALSE(UnitState(LinkToUnit("null"), 1, 0).HasValue());
}

TEST(ProgramRecords, AnswerTheirSmallQuestions) {
    EXPECT_EQ((ServerAddress{"play.example.com", 7777}.ToString()), "server address: play.example.com:7777");
    for (const auto& [level, fps] : {std::pair{0, 30}, {1, 60}, {2, 60}}) {
        EXPECT_EQ(QualityOptions{.FPSlevel = level}.FPS(), fps) << level;
    }
    EXPECT_EQ(QualityOptions::Default().FPS(), 60);

    const TutorialConfig tutorial;
    EXPECT_TRUE(tutorial.IsFinalChain("Base_editor_tower"));
    EXPECT_FALSE(tutorial.IsFinalChain(""));

    const ResourcePathArguments arguments{.varSkillName = std::string("leap"), .varShipType = 6};
    // any_cast needs the exact type that was stored and throws on another. An unknown key gives an
    // empty value instead.
    EXPECT_EQ(std::any_cast<std::string>(arguments.GetValue(ResourcePathArguments::SkillName)), "leap");
    EXPECT_EQ(std::any_cast<int>(arguments.GetValue(ResourcePathArguments::ShipType)), 6);
    EXPECT_FALSE(arguments.GetValue(60).has_value());
}

TEST(PlayerInfo, ReadsTheSessionNumber) {
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"12", 0}, {"a_", 0}, {"a_1x", 0}, {"a_99999999999", 0}, {"a_00012", 12}, {"a_3_4", 3}};
    for (const auto& [id, number] : cases) EXPECT_EQ(PlayerInfo{.sessionId = id}.GetSessionNumber(), number) << id;
}

TEST(BattleCard, IsUsableWhenRechargedAndAffordable) {
    // The overrides are stubs that make the class concrete; the test drives just the setters it
    // inherits.
    struct TestCard : BattleCard {
        bool Init(const std::any&) override { return true; }
        std::shared_ptr<const Sprite> GetIcon() const override { return nullptr; }
        void ShowSpawnIndicator(Vector3) override {}
        bool ApplyIfCan(Vector3) override { return true; }
    } card;
    std::vector<bool> reported;
    card.OnCanUseChange.Add(&card, [&](bool canUse) { reported.push_back(canUse); });
    card.SetCanAfford(true);
    card.SetProgress(0.9985f);
    card.SetProgress(0.999f);
    card.SetCanAfford(false);
    // Every setter call reports, even when the answer stays the same. The card has to be
    // affordable and its progress has to reach a threshold that 0.9985 misses and 0.999 meets.
    EXPECT_EQ(reported, (std::vector{false, false, true, false}));
}

}  // namespace

}  // namespace Vorlen::Testing
