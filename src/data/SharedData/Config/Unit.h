/*
 * Holds the configuration of a unit: its base figures, and beside them lists whose entries depend
 * on the level. Skills and perks have a range with both ends included, and ability overrides have
 * one whose end is left out. Looks and squad sizes have only a starting level, and there the last
 * fitting entry of the list wins. Icons are shared pointers to const sprites, so copying a Unit
 * shares its pictures. Sprite and the level tables are only declared here, which is enough for
 * pointers and references.
 */
#pragma once

#include "data/SharedData/Config/Cost.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/MetaEnums.h"
#include "data/SharedData/UnitType.h"
#include "engine/base/Color.h"
#include "engine/base/Fields.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

struct BuildingLevels;
struct LevelStats;
struct UnitLevels;

/// Anything that can stand on a battlefield or in a fort: a squad, a hero, a building, an obstacle or a trap.
struct Unit {
    struct LevelBonus {
        UnitLevelBonusType levelBonusType{};
        int32_t newValue = 0;

        void Describe(Fields& fields);
    };

    struct SkillConfig {
        LinkToSkill linkToSkill;
        // The first level at which the skill is there; availableTillLevel is the last. With both
        // left at 0, the skill is there at level 0 alone.
        int32_t availableFromLevel = 0;
        int32_t availableTillLevel = 0;
        std::shared_ptr<const Sprite> icon;
        bool hidden = false;
        Color keywordColor;
        bool showInTierUpgradePanel = false;

        void Describe(Fields& fields);
    };

    // Unit.cpp filters skills and perks with the same templates, which use `hidden`,
    // `availableFromLevel` and `availableTillLevel` by name, so both structs must keep these
    // members.
    struct PerkConfig {
        LinkToPerk linkToPerk;
        int32_t availableFromLevel = 0;
        int32_t availableTillLevel = 0;
        std::shared_ptr<const Sprite> icon;
        bool hidden = false;
        Color keywordColor;
        bool showInTierUpgradePanel = false;

        void Describe(Fields& fields);
    };

    /// How the unit looks from a level on.
    struct TemplateLinks {
        uint32_t minLevel = 0;
        LinkToUnitTemplate templateLinkBattle;
        LinkToUnitTemplate templateLinkMeta;
        std::shared_ptr<const Sprite> icon;

        void Describe(Fields& fields);
    };

    struct BuildingLevelIcon {
        uint32_t minLevel = 0;
        std::shared_ptr<const Sprite> icon;

        void Describe(Fields& fields);
    };

    struct LevelSquadSizeOverride {
        int32_t level = 0;
        int32_t squadSize = 0;

        void Describe(Fields& fields);
    };

    // Swaps one card for another within a range of levels. An entry that leaves tillLevel at 0
    // never applies, since no level is below 0.
    struct AbilityOverrride {
        LinkToCard originalCard;
        LinkToCard cardOverride;
        uint32_t fromLevel = 0;
        uint32_t tillLevel = 0;  ///< Left out.

        void Describe(Fields& fields);
    };

    // Keep this in rising order of minLevel, as GetTemplateLinks searches from the end.
    std::vector<TemplateLinks> templateLinks;
    std::shared_ptr<const Sprite> infoIcon;
    std::shared_ptr<const Sprite> enemyInfoIcon;  ///< The same in the enemy's colours.
    std::shared_ptr<const Sprite> cardIcon;
    std::shared_ptr<const Sprite> shopIcon;
    Cost shopPrice;
    std::string tooltipL10n;
    int32_t displayOrder = 0;

    bool interactable = true;
    bool allowMoveAndRotate = true;
    bool canBeMovedToStore = true;
    float restrictionZoneRadius = 0;
    uint32_t buildingPointsCost = 0;
    // The base value; GetUpgradedUnitCopy scales it only for obstacles and buildings, not for
    // squads or heroes.
    uint32_t buildingPointsIncome = 0;
    uint32_t power = 0;
    LinkToRace race;
    LinkToBuildingUpgrade buildingUpgrade;
    bool isHeadquarters = false;
    bool isBarrack = false;
    uint32_t barrackSpawnCostOffset = 0;
    uint32_t spawnResourceIncomePer10Ticks = 3;
    bool allowedInsideBarracks = true;

    bool showBattleHud = false;
    bool isObstacle = false;
    bool isGorlass = false;  ///< A side's hero.
    UnitType unitType{};
    LinkToUnitGroup aggroTargets;
    bool coverUseAllowed = false;
    bool visibilityBlocker = false;
    std::vector<SkillConfig> skills;
    std::vector<PerkConfig> perks;
    bool stopMovingOnSkillUse = true;
    bool allowBaseAttackWhileMoving = false;
    std::vector<AbilityOverrride> abilityOverrrides;

    Vector3Int spawnOffset;
    int32_t spawnCost = 20;
    // Unlike health, armor and damage, this is not scaled by a percentage: an entry of
    // levelSquadSizeOverrides replaces it outright.
    int32_t squadSize = 1;
    int32_t health = 10;  ///< Of each member of the squad.
    int32_t healthRegenerationPerSecond = 0;
    int32_t armor = 0;
    int32_t armorPenetration = 0;
    int32_t damage = 1;
    // A larger number means a slower unit: the default of 6 ticks for 2 cells is 3 ticks a cell.
    int32_t moveTicksPer2Cells = 6;
    int32_t aggroRadius = 20;  ///< In cells.
    int32_t unitWidth = 1;     ///< In cells.
    int32_t pushPower = 0;
    int32_t pushRadius = 0;
    int32_t killReward = 0;

    bool usePathFinder = true;
    float gridObstacleWidth = 0;
    float gridObstacleDepth = 0;
    bool gridObstacleStatic = true;
    bool coverEnabled = false;
    std::vector<Vector3Int> coverSlotOffsets;
    // Keep this in rising order of level, as ApplyLevel lets the last entry reached win.
    std::vector<LevelSquadSizeOverride> levelSquadSizeOverrides;

    // The id "tower" gives "#tower_name" here and "#tower_description" below, where a shop lot's
    // key would end in "_desc".
    static std::string GetKeyName(const LinkToUnit& link) { return "#" + link.LinkedObjectId() + "_name"; }
    static std::string GetKeyDescription(const LinkToUnit& link) {
        return "#" + link.LinkedObjectId() + "_description";
    }

    /// Replaces the card when the unit has another for it at this level.
    bool TryOverrideAbilityCard(LinkToCard& card, uint32_t level) const;

    /// The unit with its figures scaled to a level, by the table for its kind.
    Unit GetUpgradedUnitCopy(const BuildingLevels& buildingLevels, const UnitLevels& unitLevels, uint32_t level) const;
    // Overwrites the unit it is given, so pass a copy when the configured figures are still
    // needed.
    static void ApplyLevel(uint32_t level, const LevelStats& stats, Unit& unit);

    /// These four leave hidden entries out; the unlocking ones come last entry first.
    std::vector<SkillConfig> GetAvailableAtLevelSkills(uint32_t level) const;
    std::vector<PerkConfig> GetAvailableAtLevelPerks(uint32_t level) const;
    std::vector<SkillConfig> GetUnlockingAtLevelSkills(uint32_t level) const;
    std::vector<PerkConfig> GetUnlockingAtLevelPerks(uint32_t level) const;

    TemplateLinks GetTemplateLinks(uint32_t level) const;
    // Null when the level is below the minLevel of each entry or the list is empty, as
    // GetTemplateLinks then returns a default entry.
    std::shared_ptr<const Sprite> GetBuildingIcon(uint32_t level) const { return GetTemplateLinks(level).icon; }

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
