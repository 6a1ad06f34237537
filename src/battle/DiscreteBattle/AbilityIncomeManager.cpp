/*
 * Picks the coming card ahead of time and hands it over once enough squads of the left side have
 * spawned. The constructor filters the pool by rating, listens for squads and makes the first
 * pick; after that, each squad event moves the count and the progress on. With no allowed card the
 * count still runs, but nothing is handed out.
 */
#include "battle/DiscreteBattle/AbilityIncomeManager.h"

#include "battle/DiscreteBattle/BattleTracker.h"
#include "battle/DiscreteBattle/Randomizer.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/CardGenerator.h"
#include "data/SharedData/Config/GameSettingsBattle.h"

namespace Vorlen::Battle {

AbilityIncomeManager::AbilityIncomeManager(BattleTracker& battleTracker, const CardGenerator& cardGenerator,
                                           int64_t playerRating, std::function<void(const LinkToCard&)> enrollHandler)
    : squadsPerDrop(battleTracker.Settings().unitSpawnsAmountForAbilityDrop),
      randomAbilityDrop(cardGenerator.randomAbilityDrop),
      enrollHandler(std::move(enrollHandler)) {
    for (const auto& drop : cardGenerator.abilitiesPool) {
        if (drop.requiredRating <= playerRating) allowedCards.push_back(drop.linkToAbility);
    }
    battleTracker.OnUnitSquadSpawned.Add(this, &AbilityIncomeManager::CountSquad);
    RollNextCard();
    if (nextCardLink.HasValue()) nextCardProgress.Set(1);
}

void AbilityIncomeManager::RollNextCard() {
    const int count = static_cast<int>(allowedCards.size());
    if (count == 0) return;
    nextCardLink = allowedCards[randomAbilityDrop ? Randomizer::Roll(Randomizer::EventType::CardGeneration, 0, count)
                                                  : sequenceIndex++ % count];
    if (nextCardLink.HasValue()) nextCard.Set(Services::BundlesManager().GetByLink<Card>(nextCardLink));
}

void AbilityIncomeManager::CountSquad(Factions faction, const LinkToUnit&) {
    if (faction != Factions::Left) return;
    if (++unitSpawnCounter >= squadsPerDrop) {
        unitSpawnCounter = 0;
        if (nextCardLink.HasValue()) {
            // The handler gets `nextCardLink` by reference, so it must run before the roll
            // replaces it. The event below then carries the newly picked card.
            enrollHandler(nextCardLink);
            RollNextCard();
            OnCardEnrolledAfterCooldown.Raise(nextCard.Value());
        }
    }
    // With 4 squads per drop this goes 0.75, 0.5, 0.25 and back to 1 on the fourth.
    nextCardProgress.Set(1 - static_cast<float>(unitSpawnCounter) / static_cast<float>(squadsPerDrop));
}

}  // namespace Vorlen::Battle
