#pragma once

#include "data/SharedData/Config/Links/Links.h"

namespace Vorlen::inline Core {

/// The player's quests that are daily battles.
class IProfileDailyBattles {
public:
    virtual ~IProfileDailyBattles() = default;

    virtual std::vector<LinkToQuest> GetDailyBattleQuests() const = 0;
    /// The server time at which the first of them ends; 0 when there is none.
    virtual uint64_t GetRefreshTime() const = 0;
};

}  // namespace Vorlen::inline Core
