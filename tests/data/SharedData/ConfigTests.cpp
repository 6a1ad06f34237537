/*
 * Checks the config records and the small rules they carry: scaling by level, choosing table rows,
 * falling back when a row is missing, and logging why. Records are built directly or read from
 * short JSON through the fixture, then asked at the edges of their tables. Two habits recur: a
 * level past the end uses the last row, and an empty table gives a default. Many tests count log
 * lines, so both the value returned and the number of complaints are part of the expected
 * behaviour.
 */
#include <gtest/gtest.h>

#include "data/SharedData/Campaign/CampaignEnums.h"
#include "data/SharedData/Config/BattleDecisionMakerConfig.h"
#include "data/SharedData/Config/BuildingLevels.h"
#include "data/SharedData/Config/BuildingUpgrade.h"
#include "data/SharedData/Config/CampaignConfig.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/CardGroup.h"
#include "data/SharedData/Config/ConfigPathProvider.h"
#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/Config/DailyRewardsConfig.h"
#include "data/SharedData/Config/DropConfig.h"
#include "data/SharedData/Config/GameSettingsBattle.h"
#include "data/SharedData/Config/GameSettingsCampaign.h"
#include "data/SharedData/Config/GameSettingsFort.h"
#include "data/SharedData/Config/GameSettingsPVP.h"
#include "data/SharedData/Config/GameSettingsPlayer.h"
#include "data/SharedData/Config/GameSettingsQuests.h"
#include "data/SharedData/Config/GameSettingsUI.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/Config/LootBox.h"
#include "data/SharedData/Config/MapSector.h"
#include "data/SharedData/Config/PlayerLevels.h"
#include "data/SharedData/Config/Quest.h"
#include "data/SharedData/Config/RewardConfig.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "data/SharedData/DTO/ProvinceInfoFull.h"
#include "data/SharedData/DTO/PublicProfile.h"
#include "data/SharedData/PlayerAbility.h"
#include "data/SharedData/ProfileState.h"
#include "data/SharedData/UnitType.h"
#include "engine/base/support/LogCatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Vorlen::Testing {

namespace {

class Config : public testing::Test {
protected:
    // Reads into a default record, so members absent from the JSON keep their default values. The
    // reader supplies assets named in the JSON; a temporary one lives until the whole calling
    // expression ends, which is long enough for the read.
    template <class T>
    static T FromContent(std::string_view json, ContentReader&& content = {}) {
        T record;
        Codec<T>::Read(record, Json::Parse(json), &content);
        return record;
    }

    LogCatcher log;
};

TEST_F(Config, UnitsScaleByTheTableOfTheirKind) {
    auto unit = FromContent<Unit>(R"({"unitType": "VehicleUnit", "damage": 7, "buildingPointsIncome": 10,
        "levelSquadSizeOverrides": [[1, 2], [5, 3]]})");
    // The first two numbers are percentages for damage and health. Health 10 at 150% is 15, and
    // damage 7 at 110% is 7.7, cut to 7.
    const UnitLevels unitLevels{.levels = std::vector<UnitLevels::UnitLevel>(10, {.stats = {110, 150, 100, 100}})};
    const BuildingLevels buildingLevels{{{{200, 300, 100, 100}, 155}}};

    // A squad size holds from its own level up to the next row: level 0 is before the first row
    // and keeps 1, level 4 still has 2, and level 9 has 3. The table has levels 0 to 9, so 12 uses
    // the stats of 9.
    for (const auto& [level, squadSize] : {std::pair{0u, 1}, {4, 2}, {9, 3}, {12, 3}}) {
        const Unit scaled = unit.GetUpgradedUnitCopy(buildingLevels, unitLevels, level);
        EXPECT_EQ(std::tuple(scaled.health, scaled.damage, scaled.squadSize, scaled.buildingPointsIncome),
                  std::tuple(15, 7, squadSize, 10u));
    }
    EXPECT_EQ(log.Take("level is 12 not defined in UnitLevels cfg, using level 9"), 1);

    // A mortar counts as a building and takes the other table: health 10 at 300% is 30, damage 7
    // at 200% is 14, and income 10 at 155% is 15.5, cut to 15. The vehicle above kept its income
    // of 10.
    unit.unitType = UnitType::Mortar;
    const Unit building = unit.GetUpgradedUnitCopy(buildingLevels, unitLevels, 0);
    EXPECT_EQ(std::tuple(building.health, building.damage, building.buildingPointsIncome), std::tuple(30, 14, 15u));
    // Without any rows the unit keeps its unscaled health.
    EXPECT_EQ(unit.GetUpgradedUnitCopy({}, {}, 3).health, 10);
}

TEST_F(Config, SkillsAndCardOverridesGoByLevel) {
    const auto unit = FromContent<Unit>(R"({"abilityOverrrides": [["strike", "heavy", 3, 6]],
        "skills": [["always", -1, 99], ["a", 2, 3], ["hidden", 2, 3, null, true], ["b", 2, 2]]})");
    const auto ids = [](const std::vector<Unit::SkillConfig>& skills) {
        std::string text;
        for (const auto& skill : skills) text += skill.linkToSkill.LinkedObjectId() + " ";
        return text;
    };
    // Both ends of a skill's range count: a (2 to 3) is still there at level 3, while b ended at
    // 2. The skill whose last value is true is left out of both lists.
    EXPECT_EQ(ids(unit.GetAvailableAtLevelSkills(3)), "always a ");
    // Only skills whose range starts at this level are listed, and b comes before a, unlike in the
    // table.
    EXPECT_EQ(ids(unit.GetUnlockingAtLevelSkills(2)), "b a ");

    // The override runs from 3 up to but not including 6, unlike the skill ranges, whose upper end
    // is included.
    for (const auto& [level, id] : {std::pair{2u, "strike"}, {3, "heavy"}, {5, "heavy"}, {6, "strike"}}) {
        LinkToCard card("strike");
        unit.TryOverrideAbilityCard(card, level);
        EXPECT_EQ(card.LinkedObjectId(), id) << level;
    }
}

TEST_F(Config, BuildingTablesFallBackOnTheLastRow) {
    auto upgrade = FromContent<BuildingUpgrade>(R"({"stages": [[["gold", 0]], [["gold", 1]], [["gold", 2]]],
        "barrackSlotsAmount": [[1, 2], [5, 4]], "amountLimits": [[1, 3], [2, 6]]})");
    upgrade.assetName = "Tower";
    // The row after the given stage is used, so stage 0 costs what row 1 says.
    EXPECT_EQ(upgrade.GetNextUpgradeStage(0).cost.value, 1u);
    EXPECT_EQ(upgrade.GetNextUpgradeStage(2).cost.value, 2u);
    EXPECT_EQ(log.Take("BuildingUpgrade 2 for building of type Tower not defined, using upgrade 2"), 1);
    // Adding 1 to this value in 32 bits would wrap to 0 and pick the first row, so the last row is
    // expected instead.
    EXPECT_EQ(upgrade.GetNextUpgradeStage(UINT32_MAX).cost.value, 2u);
    EXPECT_EQ(upgrade.GetBarrackSlotsAmount(7), 4u);
    EXPECT_EQ(upgrade.GetBarrackSlotsAmount(3), 2u);
    // Level 0 lies before the first row and gets the last row, not the first. GetMaxAmount does
    // the same below.
    EXPECT_EQ(upgrade.GetBarrackSlotsAmount(0), 4u);
    EXPECT_EQ(upgrade.GetMaxAmount(1), 3u);
    EXPECT_EQ(upgrade.GetMaxAmount(0), 6u);
    EXPECT_EQ(log.Take("for building of type Tower not defined, using 1"), 2);
    // A building without stages costs 1 of Resource1, not nothing.
    EXPECT_EQ(BuildingUpgrade().GetNextUpgradeStage(0).cost, (Cost{LinkToResource("Resource1"), 1}));
}

TEST_F(Config, GroupsTellApartIdsThatHashAlike) {
    const LinkToUnit listed("ub_C"), other("uc_b");
    // The test is worthless unless the two ids collide, so it stops here if the hash function ever
    // changes.
    ASSERT_EQ(listed.GetHashCode(), other.GetHashCode());
    const UnitGroup white(UnitGroup::GroupType::WhiteList, {listed});
    const auto black = FromContent<UnitGroup>(R"({"groupType": "BlackList", "units": ["ub_C"]})");
    // The second pass asks again after both answers have been worked out, so a result remembered
    // under the hash alone would be caught.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(white.IsValidForGroup(listed) && black.IsValidForGroup(other));
        EXPECT_FALSE(white.IsValidForGroup(other) || black.IsValidForGroup(listed));
    }
    // The list has one unit, so only index 0 exists; others give an empty link.
    EXPECT_FALSE(white.GetUnit(-1).HasValue() || white.GetUnit(1).HasValue());
    // A group type that is neither list accepts nothing.
    EXPECT_FALSE(CardGroup(CardGroup::GroupType{7}, {}).IsValidForGroup(LinkToCard("any")));
}

TEST_F(Config, ACardKeepsItsTemplateAlive) {
    struct Templates : ContentReader {
        AnyAsset LoadAsset(std::string_view path) override {
            return Template::Read(
                Json::Parse(path == "Strike" ? R"({"components": {"PlayerAbility": {"isAttackAbility": true}}})"
                                             : "{}"),
                *this);
        }
    };
    // The reader keeps no reference to the template it returned, so only the card can be keeping
    // alive the ability read here.
    EXPECT_TRUE(FromContent<Card>(R"({"template": "Strike"})", Templates()).template_->isAttackAbility);
    // An empty template has no PlayerAbility, and a card can't be read without one.
    EXPECT_THROW(FromContent<Card>(R"({"template": "Rock"})", Templates()), JsonError);
}

TEST_F(Config, LeaguesGoByRating) {
    const GameSettingsPVP pvp{.leagues = {{50}, {100}, {300}}};
    // A league starts exactly at its threshold: 99 is in league 0 and 100 in league 1. Ratings
    // below the first threshold still belong to league 0.
    for (const auto& [rating, league] : {std::pair{-5, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}}) {
        EXPECT_EQ(pvp.GetLeagueIdForRating({rating}), league) << rating;
    }
    EXPECT_EQ(pvp.GetLeague(-1).lowerRatingThreshold, 0);
    EXPECT_EQ(pvp.GetLeague(3).lowerRatingThreshold, 0);
    EXPECT_EQ(GameSettingsPVP().GetLeagueForRating({}).lowerRatingThreshold, 0);
    const GameSettingsPVP single{.leagues = {{500}}};
    // With one league the extremes of the type must neither overflow nor log.
    for (const int64_t rating : {INT64_MIN, int64_t{0}, INT64_MAX}) EXPECT_EQ(single.GetLeagueIdForRating({rating}), 0);
    // The three lines come from the indexes -1 and 3 and from the settings without leagues.
    EXPECT_EQ(log.Take("Don't have league for index"), 3);
}

TEST_F(Config, SettingsLookUpTheirTables) {
    const GameSettingsBattle battle;
    // There are 10 ticks in a second and parts are rounded down: 2.5 becomes 2, and -0.5 becomes
    // -1, not 0.
    EXPECT_EQ(battle.TimeToTicks(0.25f), 2);
    EXPECT_EQ(battle.TimeToTicks(-0.05f), -1);
    EXPECT_EQ(battle.TicksToTime(15), 1.5f);

    const auto chances = FromContent<AutoBattleChances>(R"({"winChances": [[1, 70]]})");
    // The table is keyed by the level minus the opponent's. A difference of 0 gives 50, 1 gives 70
    // from the table, anything above the table gives 99, and -1 gives 1.
    for (const auto& [level, chance] : {std::pair{4, 1}, {5, 50}, {6, 70}, {7, 99}}) {
        EXPECT_EQ(chances.GetWinChance(level, 5), chance);
    }

    const GameSettingsQuests quests{.dailyBattleDifficultyIconsAmountRanges = {{-1, 9}, {3, 2}, {6, 3}, {9, 4}}};
    // The first row whose bound is at least the level is used: 1 goes to the row of 3, and 4 to
    // the row of 6. The row of -1 would win for level 1 if the bound were compared as unsigned.
    // Past the last row the result is 1.
    for (const auto& [level, icons] : {std::pair{1u, 2}, {4, 3}, {10, 1}}) {
        EXPECT_EQ(quests.GetDailyBattleDifficulyIconsAmount(level), icons);
    }

    const GameSettingsCampaign campaign{.counterFortConfigs = {{LinkToBattlefield("hill"), {"own"}}},
                                        .counterFortsFallback = {"spare"}};
    EXPECT_EQ(campaign.GetCounterFortForBattlefield(LinkToBattlefield("hill")), "own");
    EXPECT_EQ(campaign.GetCounterFortForBattlefield(LinkToBattlefield("dale")), "spare");
    // With neither an own fort nor a spare one the name is empty, and this is logged.
    EXPECT_EQ(GameSettingsCampaign().GetCounterFortForBattlefield({}), "");
    EXPECT_EQ(log.Take("Can't find any campaign counter fort saves!"), 1);
}

TEST_F(Config, MissingRowsGiveDefaultsAndSayWhy) {
    const BattleDecisionMakerConfig maker{
        .behaviourSpawnCooldowns = {{BattleDecisionMakerConfig::BehaviourType::Rush, 7}}};
    EXPECT_EQ(maker.GetSpawnCooldown(BattleDecisionMakerConfig::BehaviourType::Rush), 7);
    // A behaviour without a row gets 15 ticks.
    EXPECT_EQ(maker.GetSpawnCooldown(BattleDecisionMakerConfig::BehaviourType::SaveUp), 15);
    EXPECT_EQ(log.Take("Can't find spawn cooldown ticks for behaviour SaveUp"), 1);

    const PlayerLevels players{.levels = std::vector<PlayerLevels::PlayerLevel>(5, {.experienceRequired = 9})};
    EXPECT_EQ(players.GetLevel(7).experienceRequired, 9u);
    EXPECT_EQ(log.Take("level is 7 not defined in PlayerLevels cfg, using level 4"), 1);
    EXPECT_EQ(PlayerLevels().GetLevel(0).experienceRequired, 0u);
    EXPECT_EQ(log.Take("player levels cfg has no values defined"), 1);

    EXPECT_EQ(UnitLevels().GetLevel(3).stats.maxHealth, 0);
    EXPECT_EQ(log.Take("unit levels cfg has no values defined"), 1);
    const BuildingLevels buildings{{{{}, 120}, {{}, 140}}};
    EXPECT_EQ(buildings.GetLevel(5).buildingPointsIncome, 140u);
    EXPECT_EQ(log.Take("BuildingLevel 5 for buildings not defined in BuildingLevels cfg, using level 1"), 1);
    // 100 percent leaves the income unchanged, so an empty table has no effect on it.
    EXPECT_EQ(BuildingLevels().GetLevel(0).buildingPointsIncome, 100u);
    EXPECT_EQ(log.Take("Building levels are empty, using default"), 1);

    const LevelUpgradeCosts costs{.upgradeToThisLevelCosts = {0, 40, 90}};
    // Levels count from 0, so three costs make 2 the highest level.
    EXPECT_EQ(costs.GetMaxAvailableLevel(), 2);
    EXPECT_EQ(costs.GetUpgradeCost(2), 90);
    // Past the end, below zero and an empty table each cost 0 and log one line.
    EXPECT_EQ(costs.GetUpgradeCost(3) + costs.GetUpgradeCost(-1) + LevelUpgradeCosts().GetUpgradeCost(0), 0);
    EXPECT_EQ(log.Take("no upgrade cost for level"), 3);

    const ProfileState profile{.units = {{LinkToUnit("rifle"), 4, 2}}};
    EXPECT_EQ(profile.GetUnitStateForLink(LinkToUnit("rifle")).cards, 2u);
    // A unit not in the profile is reported as level 1 without cards, and still as available.
    const UnitState missing = profile.GetUnitStateForLink(LinkToUnit("tank"));
    EXPECT_EQ(std::tuple(missing.level, missing.cards, missing.Availability()),
              std::tuple(1u, 0u, UnitAvailability::Available));
    EXPECT_EQ(log.Take("Can't find unit in profile with id: tank"), 1);
}

TEST_F(Config, SettingsPickTheirEntryOrAFallback) {
    const LinkToBuildingUpgrade tower("tower");
    const GameSettingsFort fort{.buildingRotations = {{tower, 90}}, .defaultBuidingRotation = 180};
    EXPECT_EQ(fort.GetStartBuildingRotation(tower), 90);
    EXPECT_EQ(fort.GetStartBuildingRotation(LinkToBuildingUpgrade("wall")), 180);
    // Cover is in both rows, and the first row wins, so its list of stats is empty. Mortar is only
    // in the second row, which has one entry.
    const GameSettingsFort stats{.statsToShow = {{{UnitType::Cover}, {}}, {{UnitType::Mortar, UnitType::Cover}, {{}}}}};
    EXPECT_TRUE(stats.GetBasicBuildingStatsToShow(UnitType::Cover).statsToShow.empty());
    EXPECT_EQ(stats.GetBasicBuildingStatsToShow(UnitType::Mortar).statsToShow.size(), 1u);
    EXPECT_TRUE(stats.GetBasicBuildingStatsToShow(UnitType::Barrack).buildingTypes.empty());

    // Avatars are found by name, and the texture is what carries the name here.
    const auto avatar = [](std::string name) { return std::make_shared<Sprite>(Texture::Target(name, 1, 1)); };
    const auto first = avatar("knight"), second = avatar("scout");
    const GameSettingsPlayer player{.playerAvatars = {first, second}};
    EXPECT_EQ(player.GetAvatar("scout"), second);
    // An unknown name gives the first avatar; only an empty list gives null.
    EXPECT_EQ(player.GetAvatar("gone"), first);
    EXPECT_EQ(GameSettingsPlayer().GetAvatar(""), nullptr);

    const GameSettingsQuests quests{.dailyBattleDifficultyColorRanges = {{2, Color(0, 1, 0, 1)}}};
    EXPECT_EQ(quests.GetDailyBattleDifficulyColor(2), Color(0, 1, 0, 1));
    // A level above the last bound turns red, while the bound itself still belongs to its row.
    EXPECT_EQ(quests.GetDailyBattleDifficulyColor(3), Color(1, 0, 0, 1));

    // A loot box alone does not make a reward count as filled.
    EXPECT_TRUE(RewardConfig{.lootBox = LinkToLootBox("chest")}.IsEmpty());
    EXPECT_FALSE((RewardConfig{.unitCards = {{LinkToUnit("rifle"), 1}}}.IsEmpty()));
}

TEST_F(Config, PicturesGoByRatioAndState) {
    // The sprites have no texture, since only their identity is compared.
    const auto first = std::make_shared<Sprite>(nullptr), second = std::make_shared<Sprite>(nullptr);
    const GameSettingsUI ui{.pvpRatingIcons = {{1, first}, {2, second}}};
    // 300 / 200 is 1.5, which reaches the row of 1 but not the row of 2.
    EXPECT_EQ(ui.GetPvpRatingIcon({.attack = 300, .defense = 200}), first);
    EXPECT_EQ(ui.GetPvpRatingIcon({.attack = 300}), second);
    // A negative attack lies below every row, so there is no icon.
    EXPECT_EQ(ui.GetPvpRatingIcon({.attack = -1}), nullptr);

    const Quest quest{.icons = {{Quest::State::Active, first}}};
    const LootBox box{.lootBoxOpenedImage = second};
    // A finished quest shows the opened loot box, even though it has an icon of its own.
    EXPECT_EQ(quest.GetIcon(Quest::State::Finished, &box), second);
    // Inactive has no row, so the only icon in the list is used.
    EXPECT_EQ(quest.GetIcon(Quest::State::Inactive, &box), first);
}

TEST_F(Config, DailyRewardsGoByIsoWeek) {
    // Both are midnight UTC. An ISO week belongs to the year that holds its Thursday: the first
    // lies in the week of 1 January 2015, and the second in the week of 31 December 2015, which is
    // week 53.
    constexpr uint64_t monday29December2014 = 1419811200, sunday3January2016 = 1451779200;
    EXPECT_EQ(DailyRewardsConfig::GetIso8601WeekOfYear(monday29December2014 - 1), 52);
    EXPECT_EQ(DailyRewardsConfig::GetIso8601WeekOfYear(monday29December2014), 1);
    EXPECT_EQ(DailyRewardsConfig::GetIso8601WeekOfYear(sunday3January2016), 53);

    // Four weeks are repeated over the year. 53 modulo 4 is 1, which picks the second entry, the
    // only one with rewards.
    const DailyRewardsConfig rewards{{{}, {std::vector<DropConfig>(7)}, {}, {}}};
    EXPECT_EQ(rewards.GetRewardsForWeek(sunday3January2016).size(), 7u);
    // An empty list has to be caught before the modulo, which would divide by zero.
    EXPECT_TRUE(DailyRewardsConfig().GetRewardsForWeek(0).empty());
    EXPECT_EQ(log.Take("no week rewards"), 1);
}

TEST_F(Config, ASectorFallsBackOnItsOtherFortSave) {
    const auto sector = FromContent<MapSector>(R"({"id": 8, "fortSaves": [[1, true, "raid1"], [1, false, "plain1"],
        [2, true, "raid2"], [4, false, "plain4"]]})");
    EXPECT_EQ(sector.GetFortSaveName(1, false), "plain1");
    EXPECT_EQ(sector.GetFortSaveName(1, true), "raid1");
    // Race 2 has only a raid save, so the plain request gets that one.
    EXPECT_EQ(sector.GetFortSaveName(2, false), "raid2");
    EXPECT_EQ(sector.GetFortSaveName(4, true), "plain4");
    EXPECT_EQ(log.Take("province 8 has no raid fort save for race 4"), 1);
    // With no save of either kind the name is empty, and the log line differs from the one for a
    // missing raid save.
    EXPECT_EQ(sector.GetFortSaveName(3, false), "");
    EXPECT_EQ(log.Take("province 8 has no fort save for race 3"), 1);
}

TEST_F(Config, AProvincesSeedIsTheHashOfASum) {
    const auto campaign =
        std::make_shared<CampaignConfig>(CampaignConfig{.sectors = {{}, {}}, .playersConfig = {{.playerLevel = 5}}});
    ProvinceInfoFull info{campaign, nullptr, {.id = 1, .race = 20, .ownerId = 300}};
    // The owner's config is needed for the sum, so without it the seed is 0.
    EXPECT_EQ(info.GenerateSeed(), 0);
    EXPECT_EQ(log.Take("Can't generate a seed"), 1);
    info.provinceOwnerConfig = campaign->GetPlayerConfig(CampaignPlayerType::Neutral);
    // 1 + 20 + 300 from the province, 5 from the owner's level and 2 for the sectors make 328, and
    // the decimal text of the sum is hashed, not the number itself.
    EXPECT_EQ(info.GenerateSeed(), StringHash("328"));
}

TEST_F(Config, AchievementsGroupInOrderOfAppearance) {
    PublicProfile profile;
    for (const char* id : {"z1", "a1", "gone", "z2"}) profile.achievements.push_back({LinkToQuest(id)});
    const auto groups = profile.GetAchievementsGrouped([](const LinkToQuest& link) {
        const std::string& id = link.LinkedObjectId();
        // The first letter serves as the group name, so z1 and z2 belong together. A null quest
        // stands for an achievement whose config is gone.
        return id == "gone" ? nullptr : std::make_shared<Quest>(Quest{id.substr(0, 1)});
    });
    ASSERT_EQ(groups.size(), 2u);
    // Group z comes first because z1 was seen first, not by alphabet, and z2 joins it although a1
    // lies between them.
    EXPECT_EQ(groups[0].achievements.at(1).link, LinkToQuest("z2"));
    EXPECT_EQ(log.Take("achievement gone"), 1);
}

TEST_F(Config, TheFirstPathOfANameWins) {
    const auto paths = FromContent<ConfigPathProvider>(R"([["LinkToUnit", "Units/"], ["LinkToUnit", "Other/"]])");
    // The name of the link type is the key, and the second row for it is ignored.
    EXPECT_EQ(paths.GetPath<LinkToUnit>(), "Units/");
    // Names are compared with regard to case, so this one is unknown and gives an empty path.
    EXPECT_EQ(paths.GetPath("linktounit"), "");
    EXPECT_EQ(log.Take("Link with name LinkToUnit added more than once!"), 2);
    EXPECT_EQ(log.Take("<color=orange>linktounit</color> not found"), 1);
}

}  // namespace

}  // namespace Vorlen::Testing
