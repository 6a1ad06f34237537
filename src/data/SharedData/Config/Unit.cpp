/*
 * Works out what a unit is at a given level: its scaled figures, the skills and perks it has or
 * gains, its look and the cards it swaps. These queries are const and leave the configured unit as
 * it was. GetUpgradedUnitCopy picks a level table by the unit's type group and lets ApplyLevel
 * change a copy. The four skill and perk getters share two templates that filter a list, and the
 * Describe methods hand the fields to Fields under fixed keys.
 */
#include "data/SharedData/Config/Unit.h"

#include <algorithm>
#include <ranges>

#include "data/SharedData/Config/BuildingLevels.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(Unit);

namespace {

// Takes the list by value, so erasing works on a copy and the unit keeps its entries. Both ends of
// the range count: an entry from 3 till 5 stays at levels 3, 4 and 5. One whose end is left at the
// default 0 is dropped from level 1 on. The level is an int64_t so that a uint32_t level and the
// int32_t bounds compare by value, without a negative bound turning into a large number.
template <class Entry>
std::vector<Entry> AvailableAt(std::vector<Entry> entries, int64_t level) {
    std::erase_if(entries, [&](const Entry& entry) {
        return entry.hidden || level < entry.availableFromLevel || level > entry.availableTillLevel;
    });
    return entries;
}

// Only the start of the range matters here: an entry from 3 till 5 is kept at level 3 alone,
// whatever its end.
template <class Entry>
std::vector<Entry> UnlockingAt(std::vector<Entry> entries, int64_t level) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.hidden || level != entry.availableFromLevel; });
    std::ranges::reverse(entries);
    return entries;
}

}  // namespace

// The first entry that fits wins, so the order of the list matters where ranges overlap. The start
// counts and the end does not: fromLevel 3 and tillLevel 5 cover levels 3 and 4. `card` is both
// the question and the answer. It changes only when the result is true, and the new card is not
// looked up again, so overrides do not chain.
bool Unit::TryOverrideAbilityCard(LinkToCard& card, uint32_t level) const {
    for (const AbilityOverrride& entry : abilityOverrrides) {
        if (entry.fromLevel <= level && level < entry.tillLevel && entry.originalCard == card) {
            card = entry.cardOverride;
            return true;
        }
    }
    return false;
}

// Only the table that belongs to the unit's group is read, and a unit of a group not named here
// comes back as a plain copy. Call it on the unit as configured: on one that is already upgraded,
// the percentages would be applied a second time.
Unit Unit::GetUpgradedUnitCopy(const BuildingLevels& buildingLevels, const UnitLevels& unitLevels,
                               uint32_t level) const {
    Unit copy = *this;
    switch (GetUnitTypeGroup(unitType)) {
        case UnitTypeGroup::SquadUnitRegular:
        case UnitTypeGroup::SquadUnitGorlass:
            ApplyLevel(level, unitLevels.GetLevel(level).stats, copy);
            break;
        case UnitTypeGroup::PredefinedObstacle:
        case UnitTypeGroup::PlayerBuildingMovable:
        case UnitTypeGroup::PlayerBuildingFixed: {
            const BuildingLevel row = buildingLevels.GetLevel(level);
            ApplyLevel(level, row.stats, copy);
            // The row holds a percentage of the base income: 40 with a row of 150 gives 60. This
            // stands outside ApplyLevel because LevelStats, which squads use too, is passed there
            // without the income.
            copy.buildingPointsIncome = row.buildingPointsIncome * buildingPointsIncome / 100;
            break;
        }
        default:
            break;
    }
    return copy;
}

// Changes `unit` in place. The table's figures are percentages, and the fraction is lost on the
// way into the int32_t: damage 15 at 130 is 19.5 and becomes 19. The product comes before the
// division, because 130 / 100 in whole numbers would be 1 and the bonus would vanish. A repeated
// call builds on the last result: health 10 at 150 becomes 15, then 22.
void Unit::ApplyLevel(uint32_t level, const LevelStats& stats, Unit& unit) {
    unit.health = stats.maxHealth * unit.health / 100;
    unit.armor = stats.armor * unit.armor / 100;
    unit.damage = stats.damage * unit.damage / 100;
    unit.armorPenetration = stats.armorPenetration * unit.armorPenetration / 100;
    // Each entry that the level has reached overwrites the one before, so the last of them in the
    // list wins and the list has to run in rising order of level. With size 4 from level 3 and
    // size 5 from level 6, level 5 gives 4 and level 6 gives 5, while level 2 keeps the base size.
    for (const LevelSquadSizeOverride& entry : unit.levelSquadSizeOverrides) {
        if (entry.level <= int64_t{level}) unit.squadSize = entry.squadSize;
    }
}

std::vector<Unit::SkillConfig> Unit::GetAvailableAtLevelSkills(uint32_t level) const {
    return AvailableAt(skills, level);
}

std::vector<Unit::PerkConfig> Unit::GetAvailableAtLevelPerks(uint32_t level) const {
    return AvailableAt(perks, level);
}

std::vector<Unit::SkillConfig> Unit::GetUnlockingAtLevelSkills(uint32_t level) const {
    return UnlockingAt(skills, level);
}

std::vector<Unit::PerkConfig> Unit::GetUnlockingAtLevelPerks(uint32_t level) const {
    return UnlockingAt(perks, level);
}

// Searches from the end for the first entry whose minLevel the level has reached, which is the
// right one only if the list rises by minLevel. With entries at 0, 5 and 10, level 7 passes over
// 10 and returns the one at 5. If none fits, the result is a default entry with a null icon.
Unit::TemplateLinks Unit::GetTemplateLinks(uint32_t level) const {
    for (const TemplateLinks& entry : std::views::reverse(templateLinks)) {
        if (entry.minLevel <= level) return entry;
    }
    return {};
}

void Unit::LevelBonus::Describe(Fields& fields) {
    fields.Add("levelBonusType", levelBonusType);
    fields.Add("newValue", newValue);
}

void Unit::SkillConfig::Describe(Fields& fields) {
    fields.Add("linkToSkill", linkToSkill);
    fields.Add("availableFromLevel", availableFromLevel);
    fields.Add("availableTillLevel", availableTillLevel);
    fields.Add("icon", icon);
    fields.Add("hidden", hidden);
    fields.Add("keywordColor", keywordColor);
    fields.Add("showInTierUpgradePanel", showInTierUpgradePanel);
}

void Unit::PerkConfig::Describe(Fields& fields) {
    fields.Add("linkToPerk", linkToPerk);
    fields.Add("availableFromLevel", availableFromLevel);
    fields.Add("availableTillLevel", availableTillLevel);
    fields.Add("icon", icon);
    fields.Add("hidden", hidden);
    fields.Add("keywordColor", keywordColor);
    fields.Add("showInTierUpgradePanel", showInTierUpgradePanel);
}

void Unit::TemplateLinks::Describe(Fields& fields) {
    fields.Add("minLevel", minLevel);
    fields.Add("templateLinkBattle", templateLinkBattle);
    fields.Add("templateLinkMeta", templateLinkMeta);
    fields.Add("icon", icon);
}

void Unit::BuildingLevelIcon::Describe(Fields& fields) {
    fields.Add("minLevel", minLevel);
    fields.Add("icon", icon);
}

void Unit::LevelSquadSizeOverride::Describe(Fields& fields) {
    fields.Add("level", level);
    fields.Add("squadSize", squadSize);
}

void Unit::AbilityOverrride::Describe(Fields& fields) {
    fields.Add("originalCard", originalCard);
    fields.Add("cardOverride", cardOverride);
    fields.Add("fromLevel", fromLevel);
    fields.Add("tillLevel", tillLevel);
}

// These are the base figures, before a level is applied. A new member of Unit needs its own line
// here to reach Fields.
void Unit::Describe(Fields& fields) {
    fields.Add("templateLinks", templateLinks);
    fields.Add("infoIcon", infoIcon);
    fields.Add("enemyInfoIcon", enemyInfoIcon);
    fields.Add("cardIcon", cardIcon);
    fields.Add("shopIcon", shopIcon);
    fields.Add("shopPrice", shopPrice);
    fields.Add("tooltipL10n", tooltipL10n);
    fields.Add("displayOrder", displayOrder);
    fields.Add("interactable", interactable);
    fields.Add("allowMoveAndRotate", allowMoveAndRotate);
    fields.Add("canBeMovedToStore", canBeMovedToStore);
    fields.Add("restrictionZoneRadius", restrictionZoneRadius);
    fields.Add("buildingPointsCost", buildingPointsCost);
    fields.Add("buildingPointsIncome", buildingPointsIncome);
    fields.Add("power", power);
    fields.Add("race", race);
    fields.Add("buildingUpgrade", buildingUpgrade);
    fields.Add("isHeadquarters", isHeadquarters);
    fields.Add("isBarrack", isBarrack);
    fields.Add("barrackSpawnCostOffset", barrackSpawnCostOffset);
    fields.Add("spawnResourceIncomePer10Ticks", spawnResourceIncomePer10Ticks);
    fields.Add("allowedInsideBarracks", allowedInsideBarracks);
    fields.Add("showBattleHud", showBattleHud);
    fields.Add("isObstacle", isObstacle);
    fields.Add("isGorlass", isGorlass);
    fields.Add("unitType", unitType);
    fields.Add("aggroTargets", aggroTargets);
    fields.Add("coverUseAllowed", coverUseAllowed);
    fields.Add("visibilityBlocker", visibilityBlocker);
    fields.Add("skills", skills);
    fields.Add("perks", perks);
    fields.Add("stopMovingOnSkillUse", stopMovingOnSkillUse);
    fields.Add("allowBaseAttackWhileMoving", allowBaseAttackWhileMoving);
    fields.Add("abilityOverrrides", abilityOverrrides);
    fields.Add("spawnOffset", spawnOffset);
    fields.Add("spawnCost", spawnCost);
    fields.Add("squadSize", squadSize);
    fields.Add("health", health);
    fields.Add("healthRegenerationPerSecond", healthRegenerationPerSecond);
    fields.Add("armor", armor);
    fields.Add("armorPenetration", armorPenetration);
    fields.Add("damage", damage);
    fields.Add("moveTicksPer2Cells", moveTicksPer2Cells);
    fields.Add("aggroRadius", aggroRadius);
    fields.Add("unitWidth", unitWidth);
    fields.Add("pushPower", pushPower);
    fields.Add("pushRadius", pushRadius);
    fields.Add("killReward", killReward);
    fields.Add("usePathFinder", usePathFinder);
    fields.Add("gridObstacleWidth", gridObstacleWidth);
    fields.Add("gridObstacleDepth", gridObstacleDepth);
    fields.Add("gridObstacleStatic", gridObstacleStatic);
    fields.Add("coverEnabled", coverEnabled);
    fields.Add("coverSlotOffsets", coverSlotOffsets);
    fields.Add("levelSquadSizeOverrides", levelSquadSizeOverrides);
}

}  // namespace Vorlen::inline Data
