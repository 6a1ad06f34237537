#pragma once

#include "core/Interfaces/IBattleResourceTracker.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/Links/Links.h"

namespace Vorlen::Battle {

class BattleTracker;

/// One side's energy, unit slots, spawn cooldown and hand; the only place where a command is paid for.
class ResourceTracker final : public IBattleResourceTracker {
public:
    ResourceTracker(const BattleTracker& battleTracker, Factions faction, int unitLimit, int unitsSpawnCooldown,
                    int initialEnergy, int energyLimit);

    IStatefulEvent<int, int>& UnitsCounter() override { return unitsCounter; }
    IStatefulEvent<int>& UnitsSpawnUnlockTick() override { return unitsSpawnUnlockTick; }
    IStatefulEvent<int, int>& EnergyAmount() override { return energyAmount; }
    IStatefulEvent<int>& CardsCountInHand() override { return cardsCountInHand; }
    LinkToCard GetCardInHand(int cardIndex) const override { return cardsInHand.at(cardIndex); }

    /// Buildings and the gorlass take none.
    static int CountUsedSlots(const BattleTracker& battleTracker, Factions faction);

    void NotifyAboutUnitsCountChange();
    /// Pays for a squad, or changes nothing. Its slots are taken by the next count.
    bool TryWithdraw(int tick, int energy, int unitsCount);
    bool TryWithdraw(const LinkToCard& card);
    void AddEnergy(int addedEnergy);
    void AddCard(const LinkToCard& card);

private:
    const BattleTracker& battleTracker;
    const Factions faction;
    const int unitsSpawnCooldown;  ///< Ticks.

    StatefulEventInt<int, int> unitsCounter;
    StatefulEventInt<int> unitsSpawnUnlockTick{1};
    StatefulEventInt<int, int> energyAmount;
    StatefulEventInt<int> cardsCountInHand;
    std::vector<LinkToCard> cardsInHand;
};

}  // namespace Vorlen::Battle
