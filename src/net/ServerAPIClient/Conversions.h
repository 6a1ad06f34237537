#pragma once

#include "core/Interfaces/IServerProfileAPI.h"
#include "data/SharedData/Battle/BattleEnums.h"
#include "net/Protobuf/Namespaces.h"
#include "net/Protobuf/client.pb.h"

// Between the protocol's messages and the shared records. A sub-message that the server left out reads as zeros.

namespace Vorlen::Net {

/// A vector of `convert` of each message, in order.
template <class Messages, class Convert>
auto ConvertEach(const Messages& messages, Convert convert) {
    std::vector<decltype(convert(*messages.begin()))> records;
    for (const auto& message : messages) records.push_back(convert(message));
    return records;
}

PvpRating ToPvpRating(const Protobuf::Client::PvpRating& rating);
UnitState ToState(const Protobuf::DTS::UnitState& unit);
std::vector<UnitState> ToStates(const google::protobuf::RepeatedPtrField<Protobuf::DTS::UnitState>& units);
AbilityCardState ToCard(const Protobuf::DTS::AbilityState& card);
LinkToResource ToResourceLink(const Protobuf::DTS::ItemState& item);
LootBoxSlotState ToLootboxSlotState(const Protobuf::Client::LootBoxSlot& slot);
FortBuildingData ToBuilding(const Protobuf::DTS::BuildingState& building);
QuestData ToQuestData(const Protobuf::Client::Quest& quest);
DailyRewardsInfo ToDailyRewardsInfo(const Protobuf::Client::DailyRewards& rewards);
PvPInfoSummary ToPvPInfoSummary(const Protobuf::Client::UserPvPSummary& summary);
PvpPlayer ToPvpPlayer(const Protobuf::Client::Enemy& enemy);
UserLadderState ToLadderState(const Protobuf::Client::LadderInfoResponse& ladder);
PublicProfile ToPublicProfile(const Protobuf::Client::PublicProfile& profile);
CampaignStateData ToCampaignStateData(const Protobuf::Client::Campaign& campaign);
MailMessage ToMailMessage(const Protobuf::Client::PostMessage::CustomMail& mail);
AttackLog ToAttackLog(const Protobuf::Client::PostMessage::BattleLog& log);
DuplicatesProductionData ToDuplicatesProductionData(const Protobuf::Client::DuplicatesProductionInfo& info);
/// Skips the items without content.
std::vector<Drop> DropFromDropItems(const google::protobuf::RepeatedPtrField<Protobuf::Client::DropItem>& items);

/// Each schema declares the same three results inside a message of its own.
template <class Message>
typename Message::Result ToResult(BattleResultType result) {
    if (result == BattleResultType::Victory) return Message::WIN;
    return result == BattleResultType::Defeat ? Message::LOSE : Message::SURRENDER;
}

Protobuf::Client::AccountType ToProtobuf(AccountType accountType);
Protobuf::DTS::UnitState ToProtobuf(const UnitState& unit);
/// A building without units gets no barrack state at all.
Protobuf::DTS::BuildingState ToProtobuf(const FortBuildingData& building);

}  // namespace Vorlen::Net
