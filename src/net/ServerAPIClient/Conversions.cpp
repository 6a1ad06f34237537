/*
 * Translates between the protocol's messages and the shared records, mostly from message to
 * record; the ToProtobuf overloads go the other way. Each converter is a free function without
 * state that builds its result by value, so the order of calls does not matter. Larger converters
 * are built from smaller ones: ConvertEach applies one to a repeated field, and config ids become
 * typed links on the way. Numbers that an enumeration does not know are replaced by a fallback
 * value, and drop items without known content are left out.
 */
#include "net/ServerAPIClient/Conversions.h"

#include "engine/base/Log.h"

namespace Vorlen::Net {

using namespace Protobuf;

namespace {

using BattleLogMessage = Client::PostMessage::BattleLog;
using PlayerMessage = Client::Campaign::Player;

// Gives a link's constructor the form of a function, because ConvertEach needs something it can
// call and a constructor cannot be passed by name. ToBuilding and ToAttackLog use it for lists of
// bare ids.
template <ILink T>
T ToLink(const std::string& id) {
    return T(id);
}

// For these three enumerations the protocol and the records use the same numbers.

CampaignPlayerType ToPlayerType(PlayerMessage::PlayerType type) {
    // Protobuf can hand over an enum number that this build has no name for, so the number is
    // tested before the cast. An unknown type becomes Neutral without a log entry, unlike the two
    // conversions below.
    return PlayerMessage::PlayerType_IsValid(type) ? static_cast<CampaignPlayerType>(type)
                                                   : CampaignPlayerType::Neutral;
}

// The cast relies on equal numbers on both sides, so a new action must get the same number in the
// protocol and in the record. An unknown number is logged and read as Stop, and the rest of the
// player is still converted.
CampaignPlayerState::ActionType ToPawnAction(PlayerMessage::Pawn::ActionType action) {
    if (PlayerMessage::Pawn::ActionType_IsValid(action)) return static_cast<CampaignPlayerState::ActionType>(action);
    Log::Error("Unknown campaign player pawn action type {0}", static_cast<int>(action));
    return CampaignPlayerState::ActionType::Stop;
}

// An unknown number is logged and becomes DeniedAsCompleted, so one unfamiliar state does not cost
// the whole log entry.
AttackLog::State ToRevengeState(BattleLogMessage::RevengeState state) {
    if (BattleLogMessage::RevengeState_IsValid(state)) return static_cast<AttackLog::State>(state);
    Log::Error("attack log RevengeState {0} not recognized", static_cast<int>(state));
    return AttackLog::State::DeniedAsCompleted;
}

// The fort save id sits one level deeper than the rest. For a province without a fort state, the
// getter returns the default instance, and the id is then that field's default value.
ProvinceState ToProvinceState(const Client::Campaign::Province& province) {
    return {.id = province.id(),
            .level = province.level(),
            .race = province.race(),
            .ownerId = province.owner_id(),
            .fortSaveId = province.fort_state().fortsave_id()};
}

CampaignPlayerState ToCampaignPlayerState(const PlayerMessage& player) {
    CampaignPlayerState state{.id = player.id(),
                              .playerType = ToPlayerType(player.type()),
                              .units = ToStates(player.units()),
                              .race = player.race(),
                              .capitalProvinceId = player.capital_province_id()};
    // Reading an absent pawn would give default sectors and a default action, which look like a
    // real pawn. The test leaves the record's own initial value in place instead.
    if (player.has_pawn()) {
        state.pawn = {.currentProvince = player.pawn().current_sector(),
                      .targetProvince = player.pawn().target_sector(),
                      .action = ToPawnAction(player.pawn().action())};
    }
    return state;
}

// Covers the description of the opponent only. The units and cards of the same participant go into
// the log record itself, in ToAttackLog.
AttackLog::Enemy ToBattleLogParticipant(const BattleLogMessage::BattleParticipant& participant) {
    return {.nickname = participant.nickname(),
            .level = participant.level(),
            .avatarId = participant.avatar_id().value(),
            .race = LinkToRace(participant.race_id()),
            .rating = ToPvpRating(participant.rating())};
}

// The current rating is a message of several parts and goes through ToPvpRating, while the best
// rating is a single value and is copied as it is.
PublicProfile::Race ToPublicRace(const Client::PublicProfile::Race& race) {
    return {.link = LinkToRace(race.race_id()),
            .power = race.race_power(),
            .pvpLeagueCurrent = race.pvp_league_current(),
            .pvpLeagueBest = race.pvp_league_best(),
            .pvpRatingCurrent = ToPvpRating(race.pvp_rating_current()),
            .pvpRatingBest = race.pvp_rating_best(),
            .pvpLadderPosition = race.pvp_ladder_position(),
            .pvpAttackVictoriesCount = race.pvp_attack_victories_count(),
            .pvpDefenseVictoriesCount = race.pvp_defense_victories_count(),
            .pvpUnitsKilledCount = race.pvp_units_killed_count(),
            .pvpBuildingsDestroyedCount = race.pvp_buildings_destroyed_count()};
}

// An item carries one kind of content, and content_case tells which. Each case fills the one link
// that matches and leaves the other links at their defaults, so a reader can tell the kind of drop
// by the link that is set. A new kind of content needs a case here, or its items vanish from every
// list of drops.
std::optional<Drop> ToDrop(const Client::DropItem& item) {
    const bool isNew = item.is_new();
    switch (item.content_case()) {
        case Client::DropItem::kItem:
            return Drop{.isNewDrop = isNew,
                        .linkToResource = LinkToResource(item.item().config_id()),
                        .quantity = item.item().count()};
        case Client::DropItem::kUnitCard:
            return Drop{.isNewDrop = isNew,
                        .linkToUnit = LinkToUnit(item.unit_card().config_id()),
                        .quantity = item.unit_card().count()};
        case Client::DropItem::kAbilityCard:
            return Drop{.isNewDrop = isNew,
                        .linkToCard = LinkToCard(item.ability_card().config_id()),
                        .quantity = item.ability_card().count()};
        case Client::DropItem::kLootboxConfigId:
            // A loot box comes as a bare config id without a count, so the quantity is fixed at
            // one.
            return Drop{.isNewDrop = isNew, .linkToLootbox = LinkToLootBox(item.lootbox_config_id()), .quantity = 1};
        default:
            // Reached when no content is set, which is also how protobuf presents a kind that was
            // added to the protocol after this build's schema.
            return std::nullopt;
    }
}

}  // namespace

// The field names differ at one place: the message's max becomes the record's best.
PvpRating ToPvpRating(const Client::PvpRating& rating) {
    return {.total = rating.total(), .attack = rating.attack(), .defense = rating.defense(), .best = rating.max()};
}

// The values are matched by position, so their order must follow the members of UnitState: link,
// level, cards.
UnitState ToState(const DTS::UnitState& unit) {
    return {LinkToUnit(unit.config_id()), unit.level(), unit.cards()};
}

// ToState is passed by its bare name, which works only while it has a single overload; with a
// second one the compiler could not deduce the type of the converter.
std::vector<UnitState> ToStates(const google::protobuf::RepeatedPtrField<DTS::UnitState>& units) {
    return ConvertEach(units, ToState);
}

// The last value is a constant and does not come from the message. As in ToState, the values are
// matched by position.
AbilityCardState ToCard(const DTS::AbilityState& card) {
    return {LinkToCard(card.config_id()), card.count(), 1};
}

LinkToResource ToResourceLink(const DTS::ItemState& item) {
    return LinkToResource(item.config_id());
}

LootBoxSlotState ToLootboxSlotState(const Client::LootBoxSlot& slot) {
    return {.index = slot.slot_index(),
            .linkToLootBox = LinkToLootBox(slot.config_id()),
            .openTimeStamp = slot.unlock_time()};
}

// Only x and z are read from the message, and y is set to zero. The ToProtobuf overload for
// buildings writes the same fields back, so a field added here usually needs its counterpart
// there.
FortBuildingData ToBuilding(const DTS::BuildingState& building) {
    return {.instanceId = building.entity_id(),
            .linkToUnit = LinkToUnit(building.config_id()),
            .linkToRace = LinkToRace(building.race_config_id()),
            .level = building.level(),
            .placed = building.placed(),
            .position = {Cm(building.position_x()), Cm::zero(), Cm(building.position_z())},
            .rotation = building.rotation(),
            .units = ConvertEach(building.barrack().unit_config_ids(), ToLink<LinkToUnit>)};
}

// Task progress is copied in the message's order. That order has to stay, since a task has no
// other key in this list than its index.
QuestData ToQuestData(const Client::Quest& quest) {
    return {.entityId = quest.entity_id(),
            .linkToQuest = LinkToQuest(quest.config_id()),
            .completeUntil = quest.complete_until(),
            .taskProgressList = {quest.tasks().begin(), quest.tasks().end()},
            .isFinished = quest.is_finished()};
}

// The claimed days are copied as they come, without sorting or removing duplicates.
DailyRewardsInfo ToDailyRewardsInfo(const Client::DailyRewards& rewards) {
    return {.claimedWeekDays = {rewards.claimed_week_days().begin(), rewards.claimed_week_days().end()},
            .claimCounter = rewards.claim_counter()};
}

PvPInfoSummary ToPvPInfoSummary(const Client::UserPvPSummary& summary) {
    return {.userRating = ToPvpRating(summary.user_rating()), .rewardAvailable = summary.reward_available()};
}

PvpPlayer ToPvpPlayer(const Client::Enemy& enemy) {
    PvpPlayer player{.id = enemy.id(),
                     .nickname = enemy.nickname(),
                     .rating = ToPvpRating(enemy.rating()),
                     .ladderPosition = enemy.ladder_position(),
                     .level = enemy.level(),
                     .index = enemy.index(),
                     .avatarId = enemy.avatar_id().value()};
    // Buildings arrive as a map from config id to count. Protobuf maps have no fixed order of
    // iteration, so nothing may depend on which entry is added first.
    for (const auto& [id, count] : enemy.buildings()) player.buildingsAmounts.emplace(LinkToUnit(id), count);
    return player;
}

UserLadderState ToLadderState(const Client::LadderInfoResponse& ladder) {
    UserLadderState state{.division = ladder.division(), .userRating = ToPvpRating(ladder.user_rating())};
    // The players stay in the order the server sent; nothing here sorts them by ladderPosition.
    for (const auto& player : ladder.league_top_players()) {
        state.players.push_back({.id = player.id(),
                                 .rating = ToPvpRating(player.rating()),
                                 .ladderPosition = player.ladder_position(),
                                 .level = player.level(),
                                 .name = player.name()});
    }
    return state;
}

PublicProfile ToPublicProfile(const Client::PublicProfile& profile) {
    PublicProfile record{.id = profile.id(),
                         .name = profile.name(),
                         .avatarId = profile.avatar_id().value(),
                         .level = profile.level(),
                         .races = ConvertEach(profile.races(), ToPublicRace)};
    // A public profile shows less of a unit than the player's own profile does: the link and the
    // level, but no cards. That is why ToState is not used here.
    for (const auto& unit : profile.units()) record.units.push_back({LinkToUnit(unit.config_id()), unit.level()});
    for (const auto& achievement : profile.achievements()) {
        record.achievements.push_back({LinkToQuest(achievement.config_id()), achievement.progress()});
    }
    return record;
}

// The three values of battleLootBoxState come from the campaign's chest. When the message has no
// chest, they are made from default values, and the link is made from a default id.
CampaignStateData ToCampaignStateData(const Client::Campaign& campaign) {
    return {.campaignLink = LinkToCampaign(campaign.config_id()),
            .isCompleted = campaign.completed(),
            .provinces = ConvertEach(campaign.provinces(), ToProvinceState),
            .players = ConvertEach(campaign.players(), ToCampaignPlayerState),
            .battleLootBoxState = {.lootBoxLink = LinkToLootBox(campaign.chest().config_id()),
                                   .currentValue = campaign.chest().current_value(),
                                   .requiredValue = campaign.chest().required_value()},
            .adaptationLevel = campaign.adaptation_level()};
}

MailMessage ToMailMessage(const Client::PostMessage::CustomMail& mail) {
    MailMessage message;
    // The section is fixed by the kind of message and not read from it; ToAttackLog does the same
    // with DefenseLogs.
    message.section = InboxSection::Mail;
    message.id = mail.id();
    message.timestamp = mail.timestamp();
    message.arguments.assign(mail.arguments().begin(), mail.arguments().end());
    message.templateLink = LinkToMailTemplate(mail.template_id());
    return message;
}

// The log is seen from the defender's side: the message's attacker becomes the enemy, and units
// and cards are the attacker's too. Anyone who adds a field should check whose side it describes.
AttackLog ToAttackLog(const BattleLogMessage& log) {
    AttackLog record;
    record.section = InboxSection::DefenseLogs;
    record.id = log.id();
    record.timestamp = log.timestamp();
    // The change of rating can be a loss, so the record holds it as a signed 32-bit number.
    record.ratingDelta = static_cast<int32_t>(log.rating_delta());
    record.rating = ToPvpRating(log.rating());
    record.enemy = ToBattleLogParticipant(log.attacker());
    record.replayUrl = log.replay_url();
    record.revengeState = ToRevengeState(log.revenge_state());
    record.victory = log.victory();
    record.units = ToStates(log.attacker().units());
    record.cards = ConvertEach(log.attacker().abilities(), ToLink<LinkToCard>);
    return record;
}

// The contents pass through DropFromDropItems, so the list can be shorter than the message's
// drop_items.
DuplicatesProductionData ToDuplicatesProductionData(const Client::DuplicatesProductionInfo& info) {
    return {.contens = DropFromDropItems(info.drop_items()),
            .nextDropTime = info.next_drop_time(),
            .storageCapacity = info.current_storage_capacity(),
            .extendsBought = info.storage_extends_bought(),
            .dropForPeriodOfTime = info.drop_for_period_of_time(),
            .dropForDefeatInDefense = info.drop_for_defeat_in_defense(),
            .dropForVictoryInDefense = info.drop_for_victory_in_defense()};
}

// The order is kept but the positions are not: of three items where the second has no content, the
// result holds two drops, and the third item is at index 1. Do not match the result to the message
// by index.
std::vector<Drop> DropFromDropItems(const google::protobuf::RepeatedPtrField<Client::DropItem>& items) {
    std::vector<Drop> drops;
    for (const Client::DropItem& item : items) {
        if (const auto drop = ToDrop(item)) drops.push_back(*drop);
    }
    return drops;
}

// Without a default case, a compiler can warn when AccountType gains a value that has no case
// here. A value outside the three ends up below the switch, where it is logged.
Client::AccountType ToProtobuf(AccountType accountType) {
    switch (accountType) {
        case AccountType::Google:
            return Client::GOOGLE;
        case AccountType::Apple:
            return Client::APPLE;
        case AccountType::Facebook:
            return Client::FACEBOOK;
    }
    Log::Error("unknsown account type: {0}", accountType);
    return static_cast<Client::AccountType>(-1);
}

// The counterpart of ToState, with the link turned back into its config id.
DTS::UnitState ToProtobuf(const UnitState& unit) {
    DTS::UnitState state;
    state.set_config_id(unit.linkToUnit.LinkedObjectId());
    state.set_level(unit.level);
    state.set_cards(unit.cards);
    return state;
}

// The counterpart of ToBuilding. The position is sent as the plain numbers of x and z, and y is
// not written.
DTS::BuildingState ToProtobuf(const FortBuildingData& building) {
    DTS::BuildingState state;
    state.set_entity_id(building.instanceId);
    state.set_config_id(building.linkToUnit.LinkedObjectId());
    state.set_race_config_id(building.linkToRace.LinkedObjectId());
    state.set_level(building.level);
    state.set_placed(building.placed);
    state.set_position_x(building.position.x.Value());
    state.set_position_z(building.position.z.Value());
    state.set_rotation(building.rotation);
    // Calling mutable_barrack creates the sub-message even if nothing is added to it. It is
    // therefore called inside the loop, so that an empty list leaves the barrack unset.
    for (const LinkToUnit& unit : building.units) state.mutable_barrack()->add_unit_config_ids(unit.LinkedObjectId());
    return state;
}

}  // namespace Vorlen::Net
