/*
 * Raises the units of a player in two ways: by level within a tier, and by tier within a family.
 * Both find the owned unit in the profile, check every condition of their own, take the payment,
 * and only then change the unit in place. The limits and prices come from the unit's family, which
 * is looked up among the available families and leads to the level table of that tier.
 */
#include "devserver/rules/Units.h"

#include "data/SharedData/Config/PlayerLevels.h"
#include "devserver/rules/Quests.h"
#include "devserver/rules/Rewards.h"

namespace Vorlen::DevServer::Units {

const UnitFamily& FamilyOf(Turn& turn, const LinkToUnit& unit) {
    for (const LinkToUnitFamily& link : turn.Settings().player->availableFamilies) {
        const auto& family = turn.content.Get<UnitFamily>(link);
        if (family.ContainsUnit(unit)) return family;
    }
    throw Refusal(unit.LinkedObjectId() + " belongs to no family");
}

const UnitLevels& LevelsOf(Turn& turn, const LinkToUnit& unit) {
    return turn.content.Get<UnitLevels>(FamilyOf(turn, unit).GetUnitLevels(unit));
}

DTS::UnitState* OwnedOf(Turn& turn, const UnitFamily& family) {
    const auto isOfFamily = [&](const DTS::UnitState& unit) {
        return family.ContainsUnit(LinkToUnit(unit.config_id()));
    };
    // `Find` compares the result of the predicate with `true`, so this gives the first owned unit
    // that is some tier of the family.
    return Find(*turn.Profile().mutable_units(), isOfFamily, true);
}

bool IsAtHighestLevel(Turn& turn, const DTS::UnitState& unit) {
    return std::cmp_greater_equal(unit.level(), LevelsOf(turn, LinkToUnit(unit.config_id())).GetMaxAvailableLevel());
}

bool IsWithinReach(Turn& turn, const LinkToUnit& unit) {
    const UnitFamily& family = FamilyOf(turn, unit);
    return OwnedOf(turn, family) || turn.Rating().max() >= family.requiredPlayerBestRating;
}

Client::UpUnitLevelResponse LevelUp(Turn& turn, const Client::UpUnitLevelRequest& request) {
    // The request must name the tier that is owned now; another tier of the same family is not
    // found.
    DTS::UnitState* unit = Find(*turn.Profile().mutable_units(), &DTS::UnitState::config_id, request.config_id());
    Require(unit && !IsAtHighestLevel(turn, *unit), "the unit has no next level");
    const LinkToUnit link(unit->config_id());
    const UnitLevels& levels = LevelsOf(turn, link);
    const UnitLevels::UnitLevel next = levels.GetLevel(unit->level() + 1);
    // The cards are checked before the payment, so that a lack of them costs no resource.
    Require(std::cmp_greater_equal(unit->cards(), next.costCards), "not enough cards");
    Rewards::Pay(turn, {levels.linkToResource, static_cast<uint32_t>(next.costResource)});

    const auto& experience = turn.content.Get<PlayerLevels>();
    // The level is still the old one here, and must be: going from 3 to 4 gives the base times the
    // rate to the power of 3.
    Rewards::AddExperience(turn,
                           experience.unitLevelUpBaseExp * std::pow(experience.unitLevelUpRateExp, unit->level()));
    unit->set_cards(unit->cards() - next.costCards);
    unit->set_level(unit->level() + 1);
    Quests::Count(turn, {.type = "UpgradeUnit", .unit = link});

    Client::UpUnitLevelResponse answer;
    *answer.mutable_unit() = *unit;
    return answer;
}

Client::UnlockNextUnitTierResponse UnlockNextTier(Turn& turn, const Client::UnlockNextUnitTierRequest& request) {
    const auto& family = turn.content.Get<UnitFamily>(LinkToUnitFamily(request.family_id()));
    DTS::UnitState* unit = OwnedOf(turn, family);
    Require(unit && IsAtHighestLevel(turn, *unit), "the tier is not at its highest level");
    const LinkToUnit link(unit->config_id());
    // The index counts from 0: in a family of three tiers the last has index 2, so `next` is 3 and
    // the request is refused.
    const size_t next = family.GetTierIndex(link) + 1;
    Require(next < family.tiers.size(), "this is the last tier");
    Rewards::Pay(turn, LevelsOf(turn, link).tierUpgradeCost);

    // The same entry becomes the next tier, so the family keeps one unit in the profile, and its
    // cards carry over. Only the level starts again.
    unit->set_config_id(family.tiers[next].unit.LinkedObjectId());
    unit->set_level(1);
    Client::UnlockNextUnitTierResponse answer;
    *answer.mutable_unlocked_unit() = *unit;
    return answer;
}

}  // namespace Vorlen::DevServer::Units
