/*
 * Ties the count of spawned squads to the handing out of cards: the settings are read once at
 * construction, squad events do the rest, and observers follow the coming card and the share of
 * the wait that is left.
 */
#pragma once

#include "core/Interfaces/IBattleIncomeManager.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/Links/Links.h"

namespace Vorlen::inline Data {
struct CardGenerator;
}

namespace Vorlen::Battle {

class BattleTracker;

/// Hands the player an ability card after every so many squads of the player's side.
class AbilityIncomeManager final : public Object, public IBattleIncomeManager {
public:
    AbilityIncomeManager(BattleTracker& battleTracker, const CardGenerator& cardGenerator, int64_t playerRating,
                         std::function<void(const LinkToCard&)> enrollHandler);

    IStatefulEvent<std::shared_ptr<const Card>>& NextCard() override { return nextCard; }
    IStatefulEvent<float>& NextCardProgress() override { return nextCardProgress; }

private:
    void RollNextCard();
    void CountSquad(Factions faction, const LinkToUnit& unit);

    const int squadsPerDrop;
    const bool randomAbilityDrop;
    const std::function<void(const LinkToCard&)> enrollHandler;
    std::vector<LinkToCard> allowedCards;  ///< By the player's rating.

    int unitSpawnCounter = 0;
    // Grows with each pick in order, and its remainder by the pool's size is the card; random
    // picks leave it alone.
    int sequenceIndex = 0;
    // Stays empty when the rating allows no card.
    LinkToCard nextCardLink;
    StatefulEventInt<std::shared_ptr<const Card>> nextCard;
    StatefulEventInt<float> nextCardProgress;
};

}  // namespace Vorlen::Battle
