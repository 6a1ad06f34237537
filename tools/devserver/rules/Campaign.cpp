/*
 * Leads the player through a sequence of campaigns, with a chest that fills up by won battles.
 * CatchUp picks and sets up a campaign, StartBattle and FinishBattle ask CampaignMap what may be
 * fought and what follows, and Finish pays for a completed one and moves on. The visible state is
 * in the profile, while the counts of finished campaigns and opened chests are kept beside it and
 * choose what comes next.
 */
#include "devserver/rules/Campaign.h"

#include "devserver/rules/CampaignMap.h"
#include "devserver/rules/Quests.h"
#include "devserver/rules/Rewards.h"
#include "engine/base/Serialisation.h"

namespace Vorlen::DevServer::Campaign {

namespace {

/// Empty when the settings have no more campaigns.
LinkToCampaign NextCampaign(Turn& turn) {
    // With 2 first campaigns and 3 cycled ones, counts 0 and 1 take the first list. Count 5 gives
    // (5 - 2) % 3 = 0, the start of the cycle again.
    const GameSettingsPlayer& settings = *turn.Settings().player;
    const size_t index = turn.player.campaign().campaigns_finished();
    if (index < settings.firstStartCampaigns.size()) return settings.firstStartCampaigns[index];
    if (settings.cycledCampaigns.empty()) return {};
    return settings.cycledCampaigns[(index - settings.firstStartCampaigns.size()) % settings.cycledCampaigns.size()];
}

void OfferChest(Turn& turn, const CampaignConfig& config) {
    // Cleared first, so a campaign without loot boxes is left with a chest of no config id, which
    // OpenChest refuses.
    Client::Campaign::BattlesChest& chest = *turn.Profile().mutable_campaign()->mutable_chest() = {};
    if (config.campaignLootBoxes.empty()) return;
    const auto& next =
        config.campaignLootBoxes[turn.player.campaign().chests_opened() % config.campaignLootBoxes.size()];
    chest.set_config_id(next.linkToLootBox.LinkedObjectId());
    chest.set_required_value(next.winsToGet);
}

/// The request that starts a raid reads like that of a conquest. Only the battlefield in its replay tells them apart.
bool WasRaid(const CampaignConfig& config, const Client::FinishBattleRequest& report) {
    try {
        const auto battlefield = FromJson<BattleRecord>(Json::Parse(report.replay_data())).battlefieldLink;
        // When both links name the same battlefield, the replay cannot tell, and the battle counts
        // as a conquest.
        return battlefield == config.linkToBattlefieldRaid && battlefield != config.linkToBattlefield;
    } catch (const JsonError&) {
        throw Refusal("the replay cannot be read");
    }
}

}  // namespace

void CatchUp(Turn& turn) {
    const LinkToCampaign link = NextCampaign(turn);
    if (turn.Profile().has_campaign() || !link.HasValue()) return;
    Client::Campaign& state = *turn.Profile().mutable_campaign();
    state.set_config_id(link.LinkedObjectId());
    state.set_adaptation_level(std::min(static_cast<int32_t>(turn.player.campaign().campaigns_finished()),
                                        turn.Settings().campaign->levelAdaptationMax));
    // The map finds its config by the id set above, and SetUp reads the adaptation level for the
    // units, so both must be in place by now.
    CampaignMap map(turn);
    map.SetUp();
    OfferChest(turn, map.Config());
}

void StartBattle(Turn& turn, uint64_t provinceId) {
    Require(!turn.Profile().campaign().completed(), "the campaign is over");
    // Called for its refusals alone. The type is worked out again when the battle ends.
    CampaignMap(turn).BattleFor(provinceId);
}

void FinishBattle(Turn& turn, uint64_t provinceId, const Client::FinishBattleRequest& report, DropItems& drops) {
    CampaignMap map(turn);
    BattleType type = map.BattleFor(provinceId);
    if (type == BattleType::CampaignConquest && WasRaid(map.Config(), report)) type = BattleType::CampaignRaid;
    const bool won = report.result() == Client::FinishBattleRequest::WIN;
    // Also runs after a defeat, because the computer heroes move at the end of each battle.
    map.EndBattle(type, provinceId, won);
    if (!won) return;

    Client::Campaign::BattlesChest& chest = *turn.Profile().mutable_campaign()->mutable_chest();
    // Wins beyond the requirement are not saved up: at 3 of 3 the value stays 3. A chest that
    // requires 0 stays at 0.
    chest.set_current_value(std::min(chest.current_value() + 1, chest.required_value()));
    Rewards::Grant(turn, type, drops);
    Quests::Count(turn, {.type = "WinCampaignBattle"});
}

Client::OpenCampaignBattlesChestResponse OpenChest(Turn& turn) {
    const Client::Campaign::BattlesChest chest = turn.Profile().campaign().chest();
    // An empty chest has 0 of 0 and would pass the comparison, so the config id is checked too.
    Require(!chest.config_id().empty() && chest.current_value() >= chest.required_value(), "the chest is not earned");
    Client::OpenCampaignBattlesChestResponse answer;
    Rewards::Grant(turn, LinkToLootBox(chest.config_id()), *answer.mutable_drop_items());
    // Raised before OfferChest, which picks the next chest by this count.
    turn.player.mutable_campaign()->set_chests_opened(turn.player.campaign().chests_opened() + 1);
    OfferChest(turn, CampaignMap(turn).Config());
    Quests::Count(turn, {.type = "OpenLootBox"});
    return answer;
}

Client::FinishCampaignResponse Finish(Turn& turn) {
    Require(turn.Profile().campaign().completed(), "the campaign is not won");
    const LinkToLootBox reward = CampaignMap(turn).Config().campaignCompleteReward;
    Client::FinishCampaignResponse answer;
    answer.set_loot_box_id(reward.LinkedObjectId());
    Rewards::Grant(turn, reward, *answer.mutable_drop_items());
    Quests::Count(turn, {.type = "FinishCampaign"});

    // The chest goes along, so that what was earned towards it is not lost.
    const Client::Campaign::BattlesChest chest = turn.Profile().campaign().chest();
    // CatchUp chooses by this count and does nothing while a campaign exists, so the count must
    // rise and the old campaign must go before the call.
    turn.player.mutable_campaign()->set_campaigns_finished(turn.player.campaign().campaigns_finished() + 1);
    turn.Profile().clear_campaign();
    CatchUp(turn);
    // Replaces the new campaign's own chest, requirement included. An untouched chest is not
    // carried over, and the new one stands.
    if (turn.Profile().has_campaign() && chest.current_value() > 0) {
        *turn.Profile().mutable_campaign()->mutable_chest() = chest;
    }
    return answer;
}

}  // namespace Vorlen::DevServer::Campaign
