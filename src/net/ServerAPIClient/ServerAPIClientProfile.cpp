/*
 * Holds the calls about the player's profile, units, loot boxes, fort buildings, quests, mail and
 * shop. Each builds a typed request, passes the ids it depends on through RequireId, and sends it
 * through the shared wrapper. The answer then takes one of three ways: it is ignored where the
 * promise is empty, read as a list of drops by SendForDrops, or converted by a lambda. Lambdas
 * that need a single record check that it is present before they convert it.
 */
#include <optional>

#include "core/Interfaces/ISocialManager.h"
#include "net/ServerAPIClient/Request.h"
#include "net/ServerAPIClient/ServerAPIClient.h"

namespace Vorlen::Net {
namespace {

// Protobuf returns a default instance when an unset message field is read. Without this check an
// answer that lacks its record would be converted into a blank building or profile and pass for a
// real one. The request's name goes into the error text, as in "BuyBuilding: bad response from
// server!".
void RequireRecord(bool isPresent, const std::string& request) {
    if (!isPresent) throw std::runtime_error(request + ": bad response from server!");
}

/// A unit answer without its unit fails as reading an empty optional does, with no message of its own.
void RequireUnit(bool isPresent) {
    if (!isPresent) throw std::bad_optional_access();
}

}  // namespace

IPromise<> ServerAPIClient::SetPlayerName(const std::string& newName) {
    auto request = VORLEN_REQUEST(CHANGE_PROFILE, change_profile);
    // The name and the avatar share one request type. Each is a message field of its own, so
    // touching only the name leaves the avatar absent from the request, not empty.
    request->mutable_user_name()->set_value(newName);
    return request.Send(*serverAPIWrapper);
}

IPromise<> ServerAPIClient::SetPlayerAvatarId(const std::string& newAvatarId) {
    auto request = VORLEN_REQUEST(CHANGE_PROFILE, change_profile);
    request->mutable_avatar_id()->set_value(newAvatarId);
    return request.Send(*serverAPIWrapper);
}

IPromise<std::vector<Drop>> ServerAPIClient::UpUserLevel() {
    return VORLEN_REQUEST(UP_USER_LEVEL, up_user_level).SendForDrops(*serverAPIWrapper);
}

IPromise<UnitState> ServerAPIClient::UnitLevelUp(const LinkToUnit& linkToUnit) {
    auto request = VORLEN_REQUEST(UPGRADE_UNIT_LVL, up_unit_level);
    request->set_config_id(RequireId(linkToUnit));
    return request.Send(*serverAPIWrapper, [](const auto& answer) {
        RequireUnit(answer.has_unit());
        return ToState(answer.unit());
    });
}

// Takes the family and not a unit: the server picks the unit that comes next and returns it in the
// answer, so the caller learns from the result what was unlocked.
IPromise<UnitState> ServerAPIClient::UnlockNextUnitTier(const LinkToUnitFamily& family) {
    auto request = VORLEN_REQUEST(UNLOCK_NEXT_UNIT_TIER, unlock_next_unit_tier);
    request->set_family_id(RequireId(family));
    return request.Send(*serverAPIWrapper, [](const auto& answer) {
        RequireUnit(answer.has_unlocked_unit());
        return ToState(answer.unlocked_unit());
    });
}

// Resolves with the unlock time as the server gave it. The slot index names the box here and again
// in OpenLootBox.
IPromise<uint64_t> ServerAPIClient::ActivateLootbox(uint32_t slotIndex) {
    auto request = VORLEN_REQUEST(ACTIVATE_LOOT_BOX, activate_loot_box);
    request->set_slot_index(slotIndex);
    return request.Send(*serverAPIWrapper, [](const auto& answer) { return answer.unlock_time(); });
}

IPromise<std::vector<Drop>> ServerAPIClient::OpenLootBox(uint32_t slotIndex, uint32_t instantOpenCost) {
    auto request = VORLEN_REQUEST(OPEN_LOOT_BOX, open_loot_box);
    request->set_slot_index(slotIndex);
    // The cost is the caller's figure, sent along with the slot and not worked out here.
    request->set_instant_open_cost(instantOpenCost);
    return request.SendForDrops(*serverAPIWrapper);
}

IPromise<std::vector<Drop>> ServerAPIClient::OpenCampaignBattleLootbox() {
    return VORLEN_REQUEST(OPEN_CAMPAIGN_BATTLES_CHEST, open_campaign_battle_chest).SendForDrops(*serverAPIWrapper);
}

IPromise<CampaignCompletionResult> ServerAPIClient::FinishCampaign() {
    auto request = VORLEN_REQUEST(FINISH_CAMPAIGN, finish_campaign);
    return request.Send(*serverAPIWrapper, [](const auto& answer) {
        // The answer has two separate rewards: the drops, and a loot box that is given only by its
        // id and turned into a link.
        return CampaignCompletionResult{DropFromDropItems(answer.drop_items()), LinkToLootBox(answer.loot_box_id())};
    });
}

IPromise<std::vector<Drop>> ServerAPIClient::ClaimDailyRewards() {
    return VORLEN_REQUEST(CLAIM_DAILY_REWARDS, claim_daily_rewards).SendForDrops(*serverAPIWrapper);
}

IPromise<FortBuildingData> ServerAPIClient::BuyBuilding(const LinkToUnit& linkToBuilding) {
    auto request = VORLEN_REQUEST(BUY_BUILDING, buy_building);
    request->set_config_id(RequireId(linkToBuilding));
    return request.Send(*serverAPIWrapper, [](const auto& answer) {
        RequireRecord(answer.has_building(), "BuyBuilding");
        return ToBuilding(answer.building());
    });
}

// Names the building by its entity id, that is, one placed or stashed instance. BuyBuilding takes
// a config id instead, since the instance doesn't exist before the purchase.
IPromise<> ServerAPIClient::UpBuildingLevel(const std::string& buildingEntityId) {
    auto request = VORLEN_REQUEST(UP_BUILDING_LEVEL, up_building_level);
    request->set_entity_id(RequireId(buildingEntityId));
    return request.Send(*serverAPIWrapper);
}

IPromise<> ServerAPIClient::StashBuilding(const std::string& buildingEntityId) {
    auto request = VORLEN_REQUEST(STASH_BUILDING, stash_building);
    request->set_entity_id(RequireId(buildingEntityId));
    return request.Send(*serverAPIWrapper);
}

IPromise<> ServerAPIClient::PlaceBuilding(const FortBuildingData& building) {
    auto request = VORLEN_REQUEST(PLACE_BUILDING, place_building);
    // These calls are made only for their check, and their results are dropped. They run before
    // the conversion so that the building's own id, its unit, its race and each unit inside it
    // have all been through RequireId by the time the message is built.
    RequireId(building.instanceId);
    RequireId(building.linkToUnit);
    RequireId(building.linkToRace);
    for (const LinkToUnit& unit : building.units) RequireId(unit);
    *request->mutable_building() = ToProtobuf(building);
    // This has to follow the assignment, which replaces the whole message. Set earlier, the flag
    // would be overwritten by the building's own state.
    request->mutable_building()->set_placed(true);
    return request.Send(*serverAPIWrapper);
}

IPromise<> ServerAPIClient::ProgressQuest(int32_t taskIndex, const LinkToQuest& quest, uint32_t count) {
    auto request = VORLEN_REQUEST(QUEST_PROGRESS, progress_quest);
    // The index must not be negative, because the field is unsigned: -1 would go out as
    // 4294967295.
    request->set_task_index(static_cast<uint32_t>(taskIndex));
    request->set_quest_config_id(RequireId(quest));
    request->set_count(count);
    return request.Send(*serverAPIWrapper);
}

IPromise<std::vector<Drop>> ServerAPIClient::CloseQuest(const LinkToQuest& linkToQuest) {
    auto request = VORLEN_REQUEST(QUEST_CLOSE, close_quest);
    request->set_quest_config_id(RequireId(linkToQuest));
    return request.SendForDrops(*serverAPIWrapper);
}

IPromise<std::vector<QuestData>> ServerAPIClient::GetQuests() {
    auto request = VORLEN_REQUEST(GET_QUESTS, get_quests);
    return request.Send(*serverAPIWrapper,
                        [](const auto& answer) { return ConvertEach(answer.quests(), ToQuestData); });
}

IPromise<std::string> ServerAPIClient::GetPersonalData() {
    auto request = VORLEN_REQUEST(GET_PERSONAL_DATA, get_personal_data);
    return request.Send(*serverAPIWrapper, [](const auto& answer) { return answer.personal_data(); });
}

IPromise<PublicProfile> ServerAPIClient::GetPublicProfile(uint64_t userId) {
    auto request = VORLEN_REQUEST(GET_PUBLIC_PROFILE, get_public_profile);
    request->set_user_id(userId);
    return request.Send(*serverAPIWrapper, [](const auto& answer) {
        RequireRecord(answer.has_public_profile(), "GetPublicProfile");
        return ToPublicProfile(answer.public_profile());
    });
}

// The caller supplies the account's type and id, but the proof is read from the social manager at
// the moment of the call. The manager must therefore already hold the proof for that same account.
IPromise<LinkAccountResult> ServerAPIClient::LinkAccount(AccountType accountType, const std::string& accountId) {
    auto request = VORLEN_REQUEST(LINK_ACCOUNT, link_account);
    request->set_account_type(ToProtobuf(accountType));
    request->set_account_value(RequireId(accountId));
    request->set_account_proof(social->AccountProof());
    return request.Send(*serverAPIWrapper, [](const auto& answer) {
        // There is no presence check here, since an answer may have no existing account. Protobuf
        // then yields default values, so the nickname is empty and the level is 0. Read success
        // first to learn how the linking went.
        return LinkAccountResult{answer.success(), answer.existing_account().nickname(),
                                 answer.existing_account().level(), answer.account_proof()};
    });
}

IPromise<std::vector<Drop>> ServerAPIClient::BuyShopLotInternal(const LinkToShopLot& linkToShopLot) {
    auto request = VORLEN_REQUEST(BUY_SHOP_LOT, buy_shop_lot);
    request->set_shop_lot_config_id(RequireId(linkToShopLot));
    return request.SendForDrops(*serverAPIWrapper);
}

IPromise<std::vector<Drop>> ServerAPIClient::OpenMail(uint64_t id) {
    auto request = VORLEN_REQUEST(MAIL_OPEN, open_mail);
    request->set_mail_id(id);
    return request.SendForDrops(*serverAPIWrapper);
}

IPromise<> ServerAPIClient::ExtendDuplicatesStorage() {
    return VORLEN_REQUEST(EXTEND_DUPLICATES_STORAGE, extend_duplicates_storage).Send(*serverAPIWrapper);
}

// The promise only tells that the request was answered; the caller gets no list of duplicates from
// it.
IPromise<> ServerAPIClient::FetchDuplicates() {
    return VORLEN_REQUEST(FETCH_DUPLICATES_STORAGE, fetch_duplicates_storage).Send(*serverAPIWrapper);
}

// Unlike the two calls above, this one resolves with drops.
IPromise<std::vector<Drop>> ServerAPIClient::ClaimDuplicates() {
    return VORLEN_REQUEST(CLAIM_DUPLICATES, claim_duplicates).SendForDrops(*serverAPIWrapper);
}

}  // namespace Vorlen::Net
