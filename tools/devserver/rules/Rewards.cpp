/*
 * Takes prices from the profile and puts rewards into it, while building the list of drops that
 * the client shows. Rewards come in several shapes, and the Grant overloads break each down until
 * it reaches GrantResource, GrantUnitCards or GrantAbilityCards, which change the profile. Loot
 * boxes lead back into Grant, slot by slot, so boxes may hold boxes. The same `drops` is handed
 * through all of it, and EntryOf merges repeated gifts of one thing into one entry.
 */
#include "devserver/rules/Rewards.h"

#include "data/SharedData/Config/CardGroup.h"
#include "data/SharedData/Config/LootBox.h"
#include "data/SharedData/Config/Resource.h"
#include "data/SharedData/Config/UnitGroup.h"
#include "devserver/rules/Units.h"

namespace Vorlen::DevServer::Rewards {

namespace {

/// Adds to the count of the entry with that id, or of a new one.
template <class State>
void AddTo(google::protobuf::RepeatedPtrField<State>& states, const std::string& id, uint32_t count) {
    State* state = Find(states, &State::config_id, id);
    if (!state) {
        state = states.Add();
        state->set_config_id(id);
    }
    state->set_count(state->count() + count);
}

template <class Content>
void Describe(Content& content, const ILink auto& link, uint32_t count) {
    // Counts add up in an entry, so that grants of 10 and then 5 show as 15.
    content.set_config_id(link.LinkedObjectId());
    content.set_count(content.count() + count);
}

/// The drop whose content, read by `content`, has that id; a new one when there is none.
template <class Getter>
Client::DropItem& EntryOf(DropItems& drops, Getter content, const ILink auto& link) {
    // A drop of another kind reads as the default content with an empty id, so it does not match a
    // link that has a value.
    const auto idOf = [content](const Client::DropItem& drop) { return std::invoke(content, drop).config_id(); };
    Client::DropItem* found = Find(drops, idOf, link.LinkedObjectId());
    // A new entry is still blank. The caller has to set its id, or the next search will not find
    // it.
    return found ? *found : *drops.Add();
}

template <class Group, class Link>
std::vector<Link> MembersOf(const Group& group, Link (Group::*at)(int32_t) const) {
    std::vector<Link> members;
    // Groups are read by position until the first empty link, so a gap would hide the members
    // behind it.
    while (true) {
        const Link member = (group.*at)(static_cast<int32_t>(members.size()));
        if (!member.HasValue()) return members;
        members.push_back(member);
    }
}

template <class Link>
Link OneOf(Turn& turn, const std::vector<Link>& members) {
    // All weights are zero here, so no member is favoured. The list must not be empty, as the
    // rolled index is used directly.
    return members[turn.RollWeighted(std::vector<double>(members.size()))];
}

void GrantEntry(Turn& turn, const DropConfig::Resource& entry, uint32_t count, DropItems& drops) {
    const auto& group = turn.content.Get<ResourceGroup>(entry.linkToResource);
    GrantResource(turn, OneOf(turn, MembersOf(group, &ResourceGroup::GetResource)), count, drops);
}

void GrantEntry(Turn& turn, const DropConfig::Card& entry, uint32_t count, DropItems& drops) {
    const auto& group = turn.content.Get<CardGroup>(entry.linkToCard);
    GrantAbilityCards(turn, OneOf(turn, MembersOf(group, &CardGroup::GetCard)), count, drops);
}

/// Prefers the units that the player's rating has opened; a group without any gives what it has.
void GrantEntry(Turn& turn, const DropConfig::Unit& entry, uint32_t count, DropItems& drops) {
    const std::vector<LinkToUnit>& units = turn.content.Get<UnitGroup>(entry.linkToUnit).GetAllUnits();
    std::vector<double> weights;
    for (const LinkToUnit& unit : units) weights.push_back(Units::IsWithinReach(turn, unit) ? 1 : 0);
    GrantUnitCards(turn, units[turn.RollWeighted(weights)], count, drops);
}

void GrantEntry(Turn& turn, const DropConfig::LootBox& entry, uint32_t count, DropItems& drops) {
    // Each box is opened by itself with its own rolls, instead of one result being multiplied.
    for (uint32_t box = 0; box < count; ++box) Grant(turn, entry.linkToLootBox, drops);
}

}  // namespace

void Pay(Turn& turn, const Cost& cost) {
    // Comes first so that something free needs neither a resource nor an entry in the profile.
    if (cost.value == 0) return;
    const std::string& id = cost.linkToResource.LinkedObjectId();
    DTS::ItemState* item = Find(*turn.Profile().mutable_items(), &DTS::ItemState::config_id, id);
    // The counts are unsigned, so this check is also what keeps the subtraction from wrapping.
    Require(item && item->count() >= cost.value, "not enough " + id);
    item->set_count(item->count() - cost.value);
}

void AddExperience(Turn& turn, uint32_t amount) {
    Client::LevelInfo& level = *turn.Profile().mutable_level_info();
    // Only the experience grows; the level stays as it is, even when the total would be enough for
    // the next one.
    level.set_exp(level.exp() + amount);
}

void GrantResource(Turn& turn, const LinkToResource& resource, uint32_t count, DropItems& drops) {
    AddTo(*turn.Profile().mutable_items(), resource.LinkedObjectId(), count);
    Describe(*EntryOf(drops, &Client::DropItem::item, resource).mutable_item(), resource, count);
}

void GrantUnitCards(Turn& turn, const LinkToUnit& unit, uint32_t count, DropItems& drops) {
    const UnitFamily& family = Units::FamilyOf(turn, unit);
    DTS::UnitState* owned = Units::OwnedOf(turn, family);
    const bool isNew = !owned;
    if (isNew) {
        owned = turn.Profile().add_units();
        // A new family starts at its first tier, whichever tier the reward names.
        owned->set_config_id(family.tiers.front().unit.LinkedObjectId());
    }

    // From here on the owned tier stands for the unit that was asked for, in the drops as well, so
    // that the client shows the cards on the unit that the player has.
    const LinkToUnit receiver(owned->config_id());
    if (Units::IsAtHighestLevel(turn, *owned)) {
        // The client shows the cards, and then turns them into dust itself.
        const Cost& rate = Units::LevelsOf(turn, receiver).dustConversionRate;
        // With a rate of 5, 3 cards become 15 dust. The dust is not listed in `drops`, which still
        // gets the 3 cards below.
        AddTo(*turn.Profile().mutable_items(), rate.linkToResource.LinkedObjectId(), rate.value * count);
    } else {
        owned->set_cards(owned->cards() + count);
    }
    Client::DropItem& drop = UnitCardsIn(drops, receiver);
    Describe(*drop.mutable_unit_card(), receiver, count);
    // The mark is set but never cleared, so more cards of the same unit in these drops leave it
    // new.
    if (isNew) drop.set_is_new(true);
}

void GrantAbilityCards(Turn& turn, const LinkToCard& card, uint32_t count, DropItems& drops) {
    Client::DropItem& drop = EntryOf(drops, &Client::DropItem::ability_card, card);
    // Has to be asked before AddTo below, which creates the card's entry and would make it look
    // owned.
    if (!Find(turn.Profile().cards(), &DTS::AbilityState::config_id, card.LinkedObjectId())) drop.set_is_new(true);
    Describe(*drop.mutable_ability_card(), card, count);
    AddTo(*turn.Profile().mutable_cards(), card.LinkedObjectId(), count);
}

void Grant(Turn& turn, const LinkToLootBox& box, DropItems& drops) {
    if (!box.HasValue()) return;
    for (const DropConfig& slot : turn.content.Get<LootBox>(box).slots) Grant(turn, slot, drops);
}

void Grant(Turn& turn, const DropConfig& slot, DropItems& drops) {
    // Grants and weights are filled side by side, so that a rolled weight index picks its grant.
    // The closures refer to entries of `slot`, which outlives them.
    std::vector<std::function<void()>> grants;
    std::vector<double> weights;
    const auto offer = [&](const auto& entries) {
        for (const auto& entry : entries) {
            // A negative weight counts as zero.
            weights.push_back(std::max(entry.rollWeight, 0));
            grants.push_back([&] {
                // The amount is rolled when the grant runs, so entries that are not chosen use up
                // no roll. An amount of zero gives nothing and leaves no entry.
                const int64_t count = turn.Roll(entry.quantityMin, entry.quantityMax);
                if (count > 0) GrantEntry(turn, entry, static_cast<uint32_t>(count), drops);
            });
        }
    };
    offer(slot.resources);
    offer(slot.unitCards);
    offer(slot.abilityCards);
    offer(slot.lootBoxes);

    // One entry is chosen by weight; otherwise all are granted and the weights play no part.
    if (slot.rollOnlyOne && !grants.empty()) return grants[turn.RollWeighted(weights)]();
    for (const auto& grant : grants) grant();
}

void Grant(Turn& turn, const RewardConfig& reward, DropItems& drops) {
    for (const auto& [resource, count] : reward.resources) GrantResource(turn, resource, count, drops);
    for (const auto& [unit, count] : reward.unitCards) GrantUnitCards(turn, unit, count, drops);
    for (const auto& [card, count] : reward.abilityCards) GrantAbilityCards(turn, card, count, drops);
    Grant(turn, reward.lootBox, drops);
}

void Grant(Turn& turn, BattleType type, DropItems& drops) {
    // A battle type that the settings do not list is no error and gives nothing.
    const auto* mode = Find(turn.Settings().dropsPerBattleMode, &GameSettings::MissionDropItems::battleType, type);
    if (!mode) return;
    for (const Drop& drop : mode->dropItems) {
        if (drop.IsResource()) GrantResource(turn, drop.linkToResource, drop.quantity, drops);
        if (drop.IsUnitCard()) GrantUnitCards(turn, drop.linkToUnit, drop.quantity, drops);
        if (drop.IsAbility()) GrantAbilityCards(turn, drop.linkToCard, drop.quantity, drops);
        Grant(turn, drop.linkToLootbox, drops);
    }
}

Client::DropItem& UnitCardsIn(DropItems& drops, const LinkToUnit& unit) {
    Client::DropItem& drop = EntryOf(drops, &Client::DropItem::unit_card, unit);
    // Set even though no cards are added yet, so that a later grant of the same unit finds this
    // entry.
    drop.mutable_unit_card()->set_config_id(unit.LinkedObjectId());
    return drop;
}

}  // namespace Vorlen::DevServer::Rewards
