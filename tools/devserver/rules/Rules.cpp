/*
 * Ties the rules of the game together for one request: CatchUp brings the player's state up to the
 * current time, Answer hands the request to the rule for its type, and Changes tells which parts
 * of the profile differ between two states. All the rules work on the same Turn, which carries the
 * profile, the settings and the time. CatchUp belongs before Answer, since the rules read what it
 * renews and some requests ask for nothing else. A broken rule leaves Answer as a Refusal.
 */
#include "devserver/rules/Rules.h"

#include "devserver/rules/Account.h"
#include "devserver/rules/Battles.h"
#include "devserver/rules/Campaign.h"
#include "devserver/rules/DailyRewards.h"
#include "devserver/rules/Duplicates.h"
#include "devserver/rules/Fort.h"
#include "devserver/rules/Ladder.h"
#include "devserver/rules/LootBoxes.h"
#include "devserver/rules/Mail.h"
#include "devserver/rules/Quests.h"
#include "devserver/rules/Shop.h"
#include "devserver/rules/Units.h"

namespace Vorlen::DevServer::Rules {

// The order matters for the last step: quests measure levels, rating and units, so they run after
// the others have made their changes to the profile.
void CatchUp(Turn& turn) {
    Ladder::CatchUp(turn);
    DailyRewards::CatchUp(turn);
    Duplicates::CatchUp(turn);
    Mail::CatchUp(turn);
    Campaign::CatchUp(turn);
    Quests::CatchUp(turn);
}

// The part of the answer that is filled matches the request's type. The right side of each
// assignment is evaluated first, so a rule that throws leaves its part of the answer unset. Most
// cases pass on just their own part of the request; rules that need no more than the player's
// state get the turn alone.
void Answer(Turn& turn, const Client::ToServer& request, Client::ToClient& answer) {
    switch (request.type()) {
        case Client::CHANGE_PROFILE:
            *answer.mutable_change_profile() = Account::Change(turn, request.change_profile());
            return;
        case Client::UP_USER_LEVEL:
            *answer.mutable_up_user_level() = Account::LevelUp(turn);
            return;
        case Client::GET_PERSONAL_DATA:
            *answer.mutable_get_personal_data() = Account::PersonalData(turn);
            return;
        case Client::UPGRADE_UNIT_LVL:
            *answer.mutable_up_unit_level() = Units::LevelUp(turn, request.up_unit_level());
            return;
        case Client::UNLOCK_NEXT_UNIT_TIER:
            *answer.mutable_unlock_next_unit_tier() = Units::UnlockNextTier(turn, request.unlock_next_unit_tier());
            return;
        case Client::BUY_BUILDING:
            *answer.mutable_buy_building() = Fort::Buy(turn, request.buy_building());
            return;
        case Client::PLACE_BUILDING:
            *answer.mutable_place_building() = Fort::Place(turn, request.place_building());
            return;
        case Client::STASH_BUILDING:
            *answer.mutable_stash_building() = Fort::Stash(turn, request.stash_building());
            return;
        case Client::UP_BUILDING_LEVEL:
            *answer.mutable_up_building_level() = Fort::LevelUp(turn, request.up_building_level());
            return;
        case Client::CLAIM_DUPLICATES:
            *answer.mutable_claim_duplicates() = Duplicates::Claim(turn);
            return;
        case Client::EXTEND_DUPLICATES_STORAGE:
            *answer.mutable_extend_duplicates_storage() = Duplicates::Extend(turn);
            return;
        case Client::FETCH_DUPLICATES_STORAGE:
            answer.mutable_fetch_duplicates_storage();  // Catching up is all that it asks for.
            return;
        case Client::ACTIVATE_LOOT_BOX:
            *answer.mutable_activate_loot_box() = LootBoxes::Activate(turn, request.activate_loot_box());
            return;
        case Client::OPEN_LOOT_BOX:
            *answer.mutable_open_loot_box() = LootBoxes::Open(turn, request.open_loot_box());
            return;
        case Client::BUY_SHOP_LOT:
            *answer.mutable_buy_shop_lot() = Shop::Buy(turn, request.buy_shop_lot());
            return;
        case Client::CLAIM_DAILY_REWARDS:
            *answer.mutable_claim_daily_rewards() = DailyRewards::Claim(turn);
            return;
        case Client::MAIL_OPEN:
            *answer.mutable_open_mail() = Mail::Open(turn, request.open_mail());
            return;
        case Client::GET_QUESTS:
            *answer.mutable_get_quests() = Quests::List(turn);
            return;
        case Client::QUEST_PROGRESS:
            *answer.mutable_progress_quest() = Quests::Progress(turn, request.progress_quest());
            return;
        case Client::QUEST_CLOSE:
            *answer.mutable_close_quest() = Quests::Close(turn, request.close_quest());
            return;
        case Client::START_BATTLE:
            *answer.mutable_start_battle() = Battles::Start(turn, request.start_battle());
            return;
        case Client::FINISH_BATTLE:
            *answer.mutable_finish_battle() = Battles::Finish(turn, request.finish_battle());
            return;
        case Client::GET_ENEMIES:
            *answer.mutable_get_enemies() = Ladder::Enemies(turn, request.get_enemies());
            return;
        case Client::GET_LADDER_INFO:
            *answer.mutable_ladder_info() = Ladder::Standings(turn);
            return;
        case Client::GET_PVP_SEASON_REWARD:
            *answer.mutable_get_pvp_season_reward() = Ladder::ClaimSeasonReward(turn);
            return;
        case Client::OPEN_CAMPAIGN_BATTLES_CHEST:
            *answer.mutable_open_campaign_battle_chest() = Campaign::OpenChest(turn);
            return;
        case Client::FINISH_CAMPAIGN:
            *answer.mutable_finish_campaign() = Campaign::Finish(turn);
            return;
        default:
            // Types without a rule are refused like any broken rule, so the caller has one kind of
            // failure to handle.
            throw Refusal("the game never asks for this");
    }
}

// Gives a profile that holds just what is new or different in `after`. Fields are walked through
// reflection, so a field added to the profile is compared without a change here, as long as it is
// a message: the calls used below do not work on plain numbers or strings.
Client::Profile Changes(const Client::Profile& before, const Client::Profile& after) {
    Client::Profile changes;
    // Most requests change nothing, which the whole shows at a fraction of the cost of comparing entry by entry.
    if (before.SerializeAsString() == after.SerializeAsString()) return changes;
    const auto& fields = *Client::Profile::descriptor();
    const auto& access = *Client::Profile::GetReflection();
    for (int index = 0; index < fields.field_count(); ++index) {
        const auto* field = fields.field(index);
        if (field->is_repeated()) {
            // Entries are compared by their whole content, not by id or position. If `before` has
            // A at level 1 and B, and `after` has A at level 2, B and C, the changes list A at
            // level 2 and C. An entry that merely moved is not listed, and neither is one that
            // `after` no longer has.
            std::set<std::string> known;
            for (int entry = 0; entry < access.FieldSize(before, field); ++entry) {
                known.insert(access.GetRepeatedMessage(before, field, entry).SerializeAsString());
            }
            for (int entry = 0; entry < access.FieldSize(after, field); ++entry) {
                const Protobuf::Message& now = access.GetRepeatedMessage(after, field, entry);
                // The entry is copied whole, so that the receiver gets its id along with the
                // values that changed.
                if (!known.contains(now.SerializeAsString())) access.AddMessage(&changes, field)->CopyFrom(now);
            }
        } else if (const Protobuf::Message& now = access.GetMessage(after, field);
                   now.SerializeAsString() != access.GetMessage(before, field).SerializeAsString()) {
            // A field that `after` has lost reads as an empty message. If it held something
            // before, it is put into the changes as present but empty, which sets it apart from a
            // field that did not change.
            access.MutableMessage(&changes, field)->CopyFrom(now);
        }
    }
    return changes;
}

}  // namespace Vorlen::DevServer::Rules
