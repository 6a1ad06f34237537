/*
 * Fills a storage with unit cards as time passes and hands them out on a claim. CatchUp first
 * works out the capacity from the player's best rating and the bought extensions, then makes
 * batches for the periods gone by until ProduceOnce finds no room or no unit. All of this state
 * lies in the profile's production info, reached through Storage. Extend only raises the count of
 * extensions, so the new room appears at the next CatchUp.
 */
#include "devserver/rules/Duplicates.h"

#include "devserver/rules/Quests.h"
#include "devserver/rules/Rewards.h"
#include "devserver/rules/Units.h"

namespace Vorlen::DevServer::Duplicates {

namespace {

const DuplicateProductionConfig& Config(Turn& turn) {
    return turn.Settings().fort->duplicateProductionConfig;
}

Client::DuplicatesProductionInfo& Storage(Turn& turn) {
    return *turn.Profile().mutable_duplicates_production_info();
}

// The last grade whose minimum is reached wins, so the grades have to be listed by rising minimum.
// With none reached the result is a default one. The best rating counts, so later defeats do not
// lower the grade.
DuplicateProductionConfig::StorageConfig Grade(Turn& turn) {
    DuplicateProductionConfig::StorageConfig reached;
    for (const auto& grade : Config(turn).storageConfig) {
        if (turn.Rating().max() >= grade.ratingMin) reached = grade;
    }
    return reached;
}

uint32_t FreeSpace(Turn& turn) {
    uint32_t space = Storage(turn).current_storage_capacity();
    // Capped at the space left, since the number is unsigned: 5 less 8 cards would wrap to a huge
    // value instead of ending at 0.
    for (const auto& drop : Storage(turn).drop_items()) space -= std::min(space, drop.unit_card().count());
    return space;
}

void Store(Turn& turn, const LinkToUnit& unit, uint32_t count) {
    auto& cards = *Rewards::UnitCardsIn(*Storage(turn).mutable_drop_items(), unit).mutable_unit_card();
    cards.set_count(cards.count() + count);
}

bool IsQuartered(Turn& turn, const std::string& unit) {
    return std::ranges::any_of(turn.Profile().buildings(), [&](const DTS::BuildingState& building) {
        return building.placed() && std::ranges::count(building.barrack().unit_config_ids(), unit) > 0;
    });
}

/// False when nothing can be made.
bool ProduceOnce(Turn& turn) {
    std::vector<LinkToUnit> units;
    std::vector<double> weights;
    for (const auto& candidate : Config(turn).iterationContents) {
        const DTS::UnitState* owned = Units::OwnedOf(turn, Units::FamilyOf(turn, candidate.linkToUnit));
        if (!owned) continue;
        // The cards are for the unit that the player owns, which may be another of the family than
        // the candidate. Units and weights grow together, because the weighted roll gives an index
        // into both.
        units.emplace_back(owned->config_id());
        weights.push_back(IsQuartered(turn, owned->config_id()) ? candidate.weightIfSelectedForDefense
                                                                : candidate.weightDefault);
    }
    const auto grade = Grade(turn);
    // Cut to the free space, so a roll of 5 with room for 2 makes 2.
    const auto count = static_cast<uint32_t>(
        std::min<int64_t>(turn.Roll(grade.dropIterationSizeMin, grade.dropIterationSizeMax), FreeSpace(turn)));
    if (units.empty() || count == 0) return false;
    Store(turn, units[turn.RollWeighted(weights)], count);
    return true;
}

}  // namespace

void Found(Turn& turn) {
    for (const auto& [unit, count] : Config(turn).initialValues) Store(turn, unit, count);
    Storage(turn).set_next_drop_time(turn.now + Config(turn).generationPeriodOfTime);
}

void CatchUp(Turn& turn) {
    const DuplicateProductionConfig& config = Config(turn);
    const auto grade = Grade(turn);
    Client::DuplicatesProductionInfo& storage = Storage(turn);
    // An extension's value includes those before it.
    const size_t extensions = std::min<size_t>(storage.storage_extends_bought(), config.capacityExtends.size());
    storage.set_current_storage_capacity(grade.storageCapacity +
                                         (extensions > 0 ? config.capacityExtends[extensions - 1].value : 0));
    storage.set_drop_for_period_of_time(config.dropIterationsCountForPeriodOfTime * grade.dropIterationSizeMin);
    storage.set_drop_for_defeat_in_defense(config.dropIterationsCountForDefeatInDefense * grade.dropIterationSizeMin);
    storage.set_drop_for_victory_in_defense(config.dropIterationsCountForVictoryInDefense * grade.dropIterationSizeMin);

    if (turn.now < storage.next_drop_time()) return;
    const uint64_t period = std::max(config.generationPeriodOfTime, 1u);
    // Counts the drop that is due and every full period after it. With a period of 100, a drop due
    // at 1000 and the time at 1250, that is 3, and the next drop is due at 1300.
    const uint64_t periods = (turn.now - storage.next_drop_time()) / period + 1;
    storage.set_next_drop_time(storage.next_drop_time() + periods * period);
    // The time has already moved on, so batches that find no room are lost and not made up later.
    for (uint64_t left = periods * config.dropIterationsCountForPeriodOfTime; left > 0 && ProduceOnce(turn);) --left;
}

Client::ClaimDuplicatesResponse Claim(Turn& turn) {
    Require(!Storage(turn).drop_items().empty(), "the storage is empty");
    Client::ClaimDuplicatesResponse answer;
    for (const auto& drop : Storage(turn).drop_items()) {
        Rewards::GrantUnitCards(turn, LinkToUnit(drop.unit_card().config_id()), drop.unit_card().count(),
                                *answer.mutable_drop_items());
    }
    // Cleared only after the loop, which reads this same list.
    Storage(turn).clear_drop_items();
    Quests::Count(turn, {.type = "ClaimDuplicates"});
    return answer;
}

Client::ExtendDuplicatesStorageResponse Extend(Turn& turn) {
    const uint32_t bought = Storage(turn).storage_extends_bought();
    Require(bought < Config(turn).capacityExtends.size(), "the storage has every extension");
    // Extensions are sold in order, so the count of those bought is the index of the next.
    Rewards::Pay(turn, Config(turn).capacityExtends[bought].cost);
    Storage(turn).set_storage_extends_bought(bought + 1);
    return {};
}

}  // namespace Vorlen::DevServer::Duplicates
