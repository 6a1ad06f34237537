#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/DropConfig.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

struct GameSettingsPlayer {
    struct UnitGroupForRace {
        LinkToRace race;
        LinkToUnitGroup unitGroup;
        LinkToUnitGroup gorlassGroup;

        void Describe(Fields& fields);
    };

    struct RacePowerCalculationParams {
        float x = 0;
        float y = 0;
        float n = 0;
        float k = 0;

        void Describe(Fields& fields);
    };

    std::vector<DropConfig> playerDropPerLevel;
    std::vector<LinkToCampaign> firstStartCampaigns;
    std::vector<LinkToCampaign> cycledCampaigns;
    std::string playerFortDefaultData;
    uint32_t availableUnitSlots = 4;
    uint32_t availableSkillSlots = 3;
    LinkToRace defaultRace;
    std::vector<UnitGroupForRace> unitGroupsForRaces;
    LinkToBattleDecisionMakerConfig playerBattleDecisionMaker;
    RacePowerCalculationParams racePowerCalculationParams;
    std::vector<std::shared_ptr<const Sprite>> playerAvatars;  ///< An avatar's id is its picture's name.
    std::vector<std::shared_ptr<const Sprite>> enemyAvatars;   ///< The same ids in the enemy's colours.
    std::vector<LinkToUnitFamily> availableFamilies;
    LinkToUnitLevels fallbackUnitLevels;  ///< For a unit of no family.
    LinkToResource dustResource;          ///< What duplicates turn into.

    /// In the colours that the battle gives that side. An unknown id has the first avatar, and an avatar without the
    /// enemy's colours keeps the player's.
    std::shared_ptr<const Sprite> GetAvatar(std::string_view id, Factions side = Factions::Left) const;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
