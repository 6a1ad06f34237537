#pragma once

#include "core/Interfaces/IBattleTracker.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/BattleDecisionMakerConfig.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/PlayerAbility.h"

namespace Vorlen::Battle {

class BattleDecisionMaker;

/// Plays ability cards for a decision maker's side, each on the point of the field where it scores best. It always
/// reads the player's hand.
class DecisionMakerAbilities final : public Object {
public:
    DecisionMakerAbilities(BattleDecisionMaker& decisionMaker, Factions faction,
                           const DecisionMakerAbilitiesConfig& config);

    /// Stops following the decision maker's state and the hand.
    void Clean();

private:
    struct Spot {
        Vector3Int point;
        int score = 0;
    };
    /// What a unit adds to the score of each spot that it is in range of.
    struct Worth {
        Vector3Int cell;
        int width;
        int value;
    };

    void OnBattleTrackerReady(bool ready);
    void CardsInHandUpdated(int numberOfCards);
    void CheckCards(int tick);
    void CheckHandCards(bool attackCards);
    void UseAttackAbility(const LinkToCard& card, float radius);
    void UseDefenseAbility(const LinkToCard& card, float radius);
    void Play(const LinkToCard& card, Vector3Int point);

    /// Scans the stretch where allies are attacking and `offset` cells beyond; nothing when none is attacking.
    std::optional<Spot> FindBestSpot(Factions targets, float radius, int offset);
    const PlayerAbility* AbilityOf(const LinkToCard& card);
    int CooldownEnd() const { return battleTracker.CurrentTimerTick() + config.abilitiesUseCooldownTicks; }

    BattleDecisionMaker& decisionMaker;
    IBattleTracker& battleTracker;
    const Factions faction;
    const DecisionMakerAbilitiesConfig config;
    RectInt battleArea;

    bool enabled = false;
    int attackCardUseCooldownEnd = 0;
    int defenseCardUseCooldownEnd = 0;
    int lastCardsCount = 0;
    Subscriptions untilCleaned;
    std::map<LinkToCard, std::shared_ptr<const Card>> cards;
    std::vector<IBattleUnit*> sideUnits;
    std::vector<IBattleUnit*> unitCache;
    std::vector<Worth> worths;
};

}  // namespace Vorlen::Battle
