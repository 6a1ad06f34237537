/*
 * Plays ability cards for one side while its decision maker is enabled. Timer ticks and changes in
 * the hand both lead to CheckCards, which looks for an attack card and then for a defense card,
 * each behind its own cooldown. For the first card of a kind, FindBestSpot scores a grid of points
 * by the units in reach, and Play sends the card to the best one if the score meets the configured
 * minimum. The setup waits until the battle tracker reports that it is ready.
 */
#include "battle/BattleDecisionMaker/DecisionMakerAbilities.h"

#include "battle/BattleDecisionMaker/BattleDecisionMaker.h"
#include "battle/DiscreteBattle/Units/UnitFilters.h"
#include "core/Interfaces/IBattleNavigation.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/Card.h"

namespace Vorlen::Battle {

// Subscribes before it calls the handler by hand, so a tracker that is ready already is taken up
// at once, and the handler's Remove finds the subscription in place.
DecisionMakerAbilities::DecisionMakerAbilities(BattleDecisionMaker& decisionMaker, Factions faction,
                                               const DecisionMakerAbilitiesConfig& config)
    : decisionMaker(decisionMaker), battleTracker(Services::BattleTracker()), faction(faction), config(config) {
    battleTracker.InitState().OnValueChanged.Add(this, &DecisionMakerAbilities::OnBattleTrackerReady);
    OnBattleTrackerReady(battleTracker.InitState().Value());
}

void DecisionMakerAbilities::Clean() {
    untilCleaned.Cancel();
}

void DecisionMakerAbilities::OnBattleTrackerReady(bool ready) {
    if (!ready) return;
    battleTracker.InitState().OnValueChanged.Remove(this, &DecisionMakerAbilities::OnBattleTrackerReady);
    battleTracker.BattleTimer().Tick().OnValueChanged.Add(this, &DecisionMakerAbilities::CheckCards);
    untilCleaned += battleTracker.PlayerResourceTracker().CardsCountInHand().OnValueChanged.Add(
        this, &DecisionMakerAbilities::CardsInHandUpdated);
    // No card is tried before this tick: with a cooldown of 50 ticks, the first try can come at
    // tick 50.
    attackCardUseCooldownEnd = defenseCardUseCooldownEnd = config.abilitiesUseCooldownTicks;
    battleArea = Services::BattleNavigation().Area();

    const auto follow = [this](BattleDecisionMakerState state) {
        enabled = state == BattleDecisionMakerState::Enabled;
    };
    untilCleaned += decisionMaker.State().OnValueChanged.Add(this, follow);
    // The subscription tells of later changes only if the state moves, so the present state is
    // applied here by hand.
    follow(decisionMaker.State().Value());
}

void DecisionMakerAbilities::CardsInHandUpdated(int numberOfCards) {
    if (!enabled) return;
    // A grown hand restarts both cooldowns. If the count goes from 3 to 4 at tick 200 with a
    // cooldown of 50, neither kind is tried before tick 250. A count that falls or stays the same
    // leaves the cooldowns alone.
    if (numberOfCards > lastCardsCount) attackCardUseCooldownEnd = defenseCardUseCooldownEnd = CooldownEnd();
    lastCardsCount = numberOfCards;
    CheckCards(battleTracker.CurrentTimerTick());
}

// Attack goes first. If an attack card is played, Play moves both cooldowns, so a positive
// cooldown also holds back defense in the same tick. If the attack card was only tried, its own
// cooldown alone moves and defense still gets its turn.
void DecisionMakerAbilities::CheckCards(int tick) {
    if (!enabled) return;
    if (tick >= attackCardUseCooldownEnd) CheckHandCards(true);
    if (tick >= defenseCardUseCooldownEnd) CheckHandCards(false);
}

/// Tries the first card of the kind, and then waits whether or not it was played.
void DecisionMakerAbilities::CheckHandCards(bool attackCards) {
    IBattleResourceTracker& hand = battleTracker.PlayerResourceTracker();
    for (int index = 0; index < std::min(hand.CardsCountInHand().Value(), config.cardsToCheckMaxAmount); ++index) {
        const LinkToCard& card = hand.GetCardInHand(index);
        const PlayerAbility* ability = AbilityOf(card);
        // Cards without an ability, or of the other kind, are passed over and start no cooldown.
        if (!ability || ability->isAttackAbility != attackCards) continue;
        if (attackCards) {
            UseAttackAbility(card, ability->GetVisualRadius());
        } else {
            UseDefenseAbility(card, ability->GetVisualRadius());
        }
        (attackCards ? attackCardUseCooldownEnd : defenseCardUseCooldownEnd) = CooldownEnd();
        return;
    }
}

void DecisionMakerAbilities::UseAttackAbility(const LinkToCard& card, float radius) {
    const auto best = FindBestSpot(Invert(faction), radius, config.fieldCheckOffsetAttack);
    if (!best || best->score < config.abilityUseRequiredValueAttack) return;
    Log::Info("Spawning {0} at {1} with value {2} at tick: {3}", card, best->point, best->score,
              battleTracker.CurrentTimerTick());
    Play(card, best->point);
}

void DecisionMakerAbilities::UseDefenseAbility(const LinkToCard& card, float radius) {
    // This list is only needed for the count here, as FindBestSpot clears and refills it.
    sideUnits.clear();
    battleTracker.GetUnits(sideUnits, faction);
    if (std::ssize(sideUnits) < config.minAlliesForDefenseAbility) return;
    const auto best = FindBestSpot(faction, radius, config.fieldCheckOffsetDefense);
    if (!best) return;
    if (best->score < config.abilityUseRequiredValueDefense) {
        Log::Warning("Can't find a good space to spawn a ability {0}", card);
        return;
    }
    Log::Info("Spawning {0} at {1} with value {2}", card, best->point, best->score);
    Play(card, best->point);
}

void DecisionMakerAbilities::Play(const LinkToCard& card, Vector3Int point) {
    battleTracker.SpawnCard(faction, card, point.ToVector3(), {}, true);
    attackCardUseCooldownEnd = defenseCardUseCooldownEnd = CooldownEnd();
}

// The stretch of x comes from this side's attacking units, even when the targets are the
// opponent's. If no spot scores above 0, the result is a default Spot with score 0, which the
// caller then holds against its minimum.
std::optional<DecisionMakerAbilities::Spot> DecisionMakerAbilities::FindBestSpot(Factions targets, float radius,
                                                                                 int offset) {
    unitCache.clear();
    battleTracker.GetUnits(unitCache, faction);
    std::erase_if(unitCache, [](const IBattleUnit* unit) { return unit->IgnoresSpawnZone() || !unit->IsAttacking(); });
    if (unitCache.empty()) return std::nullopt;
    const auto xOf = [](IBattleUnit* unit) { return unit->Position().Value().x; };
    const auto [mostLeft, mostRight] = std::ranges::minmax(unitCache, {}, xOf);

    sideUnits.clear();
    battleTracker.GetUnits(sideUnits, targets);
    // Read once, as each of the many spots weighs every unit.
    worths.clear();
    for (IBattleUnit* unit : sideUnits) {
        const bool idleAlly = targets == faction && !unit->IsAttacking();
        const Unit& stats = unit->Config().unit;
        worths.push_back(
            {unit->Position().Value(), stats.unitWidth, idleAlly ? config.nonAttackingAlliesValue : stats.killReward});
    }
    const Cm reach = Cm::RoundToCm(radius);
    // Half the radius, cut to whole cells, is kept free at both z edges: a radius of 5 gives a
    // margin of 2. The area's y axis stands for the field's z.
    const int margin = static_cast<int>(radius * 0.5f);
    Spot best;
    // With attackers from x 10 to 14, an offset of 2 and a step of 3, the columns are 8, 11 and
    // 14. A step below 1 is raised to 1, as the loop would not end otherwise.
    for (int x = xOf(mostLeft) - offset; x <= xOf(mostRight) + offset; x += std::max(config.fieldCheckStepX, 1)) {
        for (int z = battleArea.yMin + margin; z <= battleArea.YMax() - margin;
             z += std::max(config.fieldCheckStepZ, 1)) {
            Spot spot{{x, 0, z}};
            for (const Worth& worth : worths) {
                if (UnitFilters::IsInRange(worth.cell - spot.point, worth.width, reach)) spot.score += worth.value;
            }
            // The strict comparison keeps the first of equal spots, the one with the lowest x and
            // then the lowest z.
            if (spot.score > best.score) best = spot;
        }
    }
    return best;
}

/// Remembers the cards, since a hand that holds none of the wanted kind is looked through on every tick.
const PlayerAbility* DecisionMakerAbilities::AbilityOf(const LinkToCard& card) {
    const auto [entry, isNew] = cards.try_emplace(card);
    // A null result is stored too, so a card whose lookup failed is not fetched again. The map
    // holds the shared pointer, which keeps the returned raw pointer valid.
    if (isNew) entry->second = Services::BundlesManager().GetByLink<Card>(card);
    return entry->second ? entry->second->template_.get() : nullptr;
}

}  // namespace Vorlen::Battle
