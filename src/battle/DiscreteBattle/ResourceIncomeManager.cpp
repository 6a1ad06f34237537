/*
 * Fixes a side's whole card schedule in the constructor, then walks along it as the battle clock
 * moves. Each time change updates the progress of the shown card or, once its time has passed,
 * moves `head` on and announces the next. The schedule itself stays as it was built.
 */
#include "battle/DiscreteBattle/ResourceIncomeManager.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Randomizer.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/CardGenerator.h"
#include "data/SharedData/Config/GameSettingsBattle.h"

namespace Vorlen::Battle {

ResourceIncomeManager::ResourceIncomeManager(BattleTracker& battleTracker, const CardGenerator& cardGenerator,
                                             Factions faction)
    : battleTracker(battleTracker),
      settingsBattle(battleTracker.Settings()),
      cardGenTime(settingsBattle.TicksToTime(cardGenerator.cardGenerationPeriodTicks)) {
    // The queue must be filled first, as `SetNextCard` reads from it.
    GenerateQueue(cardGenerator, faction);
    SetNextCard(false);
    battleTracker.OnBattleTimeChanged.Add(this, &ResourceIncomeManager::FollowTime);
}

void ResourceIncomeManager::GenerateQueue(const CardGenerator& cardGenerator, Factions faction) {
    const int period = cardGenerator.cardGenerationPeriodTicks;
    const int count = static_cast<int>(cardGenerator.resourcesQueue.size());
    // A period of 0 would never end the loop, and an empty list would mean a division by zero.
    if (period < 1 || count == 0) return;

    int index = -1;
    // A period of 10 in a battle of 30 ticks gives cards at 10 and 20, none at the very end.
    for (int tick = period; tick < settingsBattle.battleDurationTicks; tick += period) {
        index = cardGenerator.randomResourceDrop
                    ? Randomizer::Roll(tick, {}, Randomizer::EventType::CardGeneration, 0, count, 0)
                    : (index + 1) % count;
        incomesAll.push_back({tick, faction, cardGenerator.resourcesQueue[index]});
    }
}

void ResourceIncomeManager::SetNextCard(bool afterCooldown) {
    if (head == incomesAll.size()) return;
    const LinkToCard& link = incomesAll[head].linkToCard;
    const auto card = battleTracker.FindCard(link);
    if (!card) {
        Log::Error("cant get config for card: {0}", link.LinkedObjectId());
        return;
    }
    nextCard.Set(card);
    if (afterCooldown) OnCardEnrolledAfterCooldown.Raise(card);
}

void ResourceIncomeManager::FollowTime(float battleTime) {
    while (head < incomesAll.size()) {
        const float due = settingsBattle.TicksToTime(incomesAll[head].tickNumber);
        if (battleTime <= due) {
            // Falls from 1 to 0: with a card due at 20 s and 10 s per card, time 15 gives 0.5.
            nextCardProgress.Set((due - battleTime) / cardGenTime);
            return;
        }
        ++head;
        SetNextCard(true);
    }
}

}  // namespace Vorlen::Battle
