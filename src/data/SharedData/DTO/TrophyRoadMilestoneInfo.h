/*
 * Carries what is needed to show one milestone of the road, whatever its kind. The four infos sit
 * side by side instead of in a union, so those that the type does not pick keep their defaults.
 */
#pragma once

#include "data/SharedData/Config/GameSettingsPVP.h"
#include "data/SharedData/Config/Quest.h"
#include "data/SharedData/PlayerProgress.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

/// One stop on the trophy road. Its type says which of the four infos is filled.
struct TrophyRoadMilestoneInfo {
    // Counts from 1, so the zero that `type{}` gives a fresh milestone matches none of these
    // names.
    VORLEN_NESTED_ENUM(Type, uint8_t, TotemUpgrade = 1, NextLeague = 2, QuestReward = 3, PassiveBonus = 4);
    VORLEN_NESTED_ENUM(Position, uint8_t, FarBehind = 1, CloseBehind = 2, CloseAhead = 3, FarAhead = 4);

    struct TotemUpgradeInfo {
        std::shared_ptr<const Sprite> totemIcon;
    };

    struct NextLeagueInfo {
        GameSettingsPVP::League leagueCfg;
    };

    struct QuestRewardInfo {
        QuestData questData;
        // Null unless filled in.
        std::shared_ptr<const Quest> questConfig;
        bool claimed = false;
    };

    struct PassiveBonusInfo {
        std::shared_ptr<const Sprite> bonusIcon;
        std::string bonusText;
    };

    int64_t ratingValue = 0;
    Type type{};
    TotemUpgradeInfo totemUpgradeInfo;
    NextLeagueInfo nextLeagueInfo;
    QuestRewardInfo questRewardInfo;
    PassiveBonusInfo passiveBonusInfo;
    std::string tooltipKey;

    // The infos and the tooltip are left out: two quest rewards at rating 500 are equal even if
    // one is claimed and the other is not, so this can't be used to spot such a change.
    bool operator==(const TrophyRoadMilestoneInfo& other) const {
        return ratingValue == other.ratingValue && type == other.type;
    }
};

}  // namespace Vorlen::inline Data
