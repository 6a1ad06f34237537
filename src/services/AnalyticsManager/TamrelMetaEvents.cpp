/*
 * Subscribes to the profile's events and reports quests, buildings, ratings, name changes, chests
 * and spending. ListenToProfile is the way in: it also hooks up the battle handlers and calls
 * ListenToSpending and ListenToLootBoxes. Spending handlers look the price up in the config and
 * meet in SendSpending, which gives them one common form. Where a quest, price or reward table
 * can't be found, the event is dropped rather than sent half empty.
 */
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileBuildings.h"
#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileLootBoxes.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Interfaces/IProfileShop.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/Services.h"
#include "data/SharedData/Config/BuildingUpgrade.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/PlayerLevels.h"
#include "data/SharedData/Config/Quest.h"
#include "data/SharedData/Config/ShopLot.h"
#include "data/SharedData/Config/Unit.h"
#include "data/SharedData/Config/UnitLevels.h"
#include "services/AnalyticsManager/TamrelAnalyticsEventListener.h"

namespace Vorlen::Platform {

// The subscriptions returned by Add are not kept, so nothing here can cancel them one by one. A
// second call would subscribe the handlers again.
void TamrelAnalyticsEventListener::ListenToProfile() {
    IProfileManager& profile = Services::ProfileManager();
    profile.Battle().OnBattleStartAttempt.Add(this, &TamrelAnalyticsEventListener::OnBattleStartAttempt);
    profile.Battle().OnBattleFinished.Add(this, &TamrelAnalyticsEventListener::OnBattleFinished);
    ListenToSpending();
    ListenToLootBoxes();

    profile.Quests().OnQuestCompleted.Add(this,
                                          [this](const LinkToQuest& quest) { SendQuestEvent(quest, "_completed"); });
    profile.Quests().OnQuestRewardClaimed.Add(this,
                                              [this](const LinkToQuest& quest) { SendQuestEvent(quest, "_claimed"); });

    profile.Buildings().OnBuildingPlaced.Add(this, [this](const FortBuildingData& building) {
        SendForPlayer("fort_manager_events", {{"event_name", "building_placed"},
                                              {"building_id", IdOf(building.linkToUnit)},
                                              {"x_position", building.position.x.Value()},
                                              {"z_position", building.position.z.Value()}});
    });
    profile.Buildings().OnDuplicatesClaimed.Add(this, [this](const DuplicatesProductionData& production) {
        SendForPlayer("base_production", {{"production_over_time", production.dropForPeriodOfTime},
                                          {"production_for_win", production.dropForVictoryInDefense},
                                          {"production_for_lose", production.dropForDefeatInDefense}});
    });

    profile.OnGameRated.Add(this, [this](const RateUsResult& result) {
        // An empty message is sent as "none", so the parameter has a text in either case; a player
        // who types "none" looks the same.
        const std::string review = result.reviewMessage.empty() ? "none" : result.reviewMessage;
        SendForPlayer("user_reviews", {{"stars", result.stars}, {"rated", result.rated}, {"review", review}});
    });
    // Makes a handler for one kind of change. The handler keeps the bare pointer to the name after
    // this function has returned, so pass string literals, which live as long as the program, and
    // not the text of a temporary string.
    const auto change = [this](const char* eventName) {
        return [this, eventName](const std::string& value) {
            SendForPlayer("profile_changes", {{"event_name", eventName}, {"event_param", value}});
        };
    };
    profile.OnUserNameChanged.Add(this, change("name_changed"));
    profile.OnUserAvatarChanged.Add(this, change("avatar_changed"));
}

// Called for both completion and claiming; the outcome suffix is what tells the two apart. A quest
// of neither group below is not reported.
void TamrelAnalyticsEventListener::SendQuestEvent(const LinkToQuest& link, std::string_view outcome) {
    const auto quest = Services::BundlesManager().GetByLink<Quest>(link);
    if (!quest) return;
    // Tested before the type, so a quest of type "Daily" that is also an achievement goes out as
    // quest_achievement, and just once.
    if (quest->IsTrophyRoadMilestone() || quest->IsAchievement() || quest->IsGeneralQuest()) {
        SendNamed("quest_achievement", IdOf(link).append(outcome));
    } else if (quest->type == "Daily") {
        SendNamed("daily_quest", IdOf(link).append(outcome));
    }
}

// Four sources end in the same chest_open event: a box opened from the player's own, a campaign
// box, the box for finishing a campaign and the box for a new level. The event carries the box's
// id but not its source.
void TamrelAnalyticsEventListener::ListenToLootBoxes() {
    IProfileManager& profile = Services::ProfileManager();
    // The handlers below capture this lambda by value, since they run long after the local
    // variable is gone.
    const auto opened = [this](const LinkToLootBox& box) { SendNamed("chest_open", IdOf(box)); };

    profile.LootBoxes().OnLootBoxOpened.Add(this, [=, this](const LinkToLootBox& box, uint32_t instantOpenCost) {
        opened(box);
        // A cost above 0 means that the wait was paid off, so a spending event follows the chest
        // event: a cost of 30 sends chest_open, then speed_up_ and the box's id with a used_amount
        // of 30. A box has no level, hence the 0.
        if (instantOpenCost > 0)
            SendSpending("speed_up_" + IdOf(box), 0, {LinkToResource("Resource3"), instantOpenCost});
    });
    profile.Campaign().OnCampaignLootBoxOpened.Add(this, opened);
    profile.Campaign().OnCampaignFinished.Add(
        this, [=](const CampaignCompletionResult& result) { opened(result.lootBoxLink); });
    profile.OnUserLeveledUp.Add(this, [=](uint32_t level) {
        const auto table = Services::BundlesManager().GetByType<PlayerLevels>();
        // The level is itself the index. With 10 entries, level 9 is the last one that gives a
        // box; level 10 would read past the end, so nothing is sent.
        if (table && level < table->levels.size()) opened(table->levels[level].rewardLootBox);
    });
}

// Callers put the object and the action together in eventName, as in an id followed by
// "_level_upgraded". Spending without a level of its own passes 0.
void TamrelAnalyticsEventListener::SendSpending(const std::string& eventName, int64_t level, const Cost& cost) {
    SendForPlayer("meta_event", {{"event_name", eventName},
                                 {"event_level", level},
                                 {"resource_id", IdOf(cost.linkToResource)},
                                 {"used_amount", cost.value}});
}

// The profile's events tell what was bought but not what it cost, so each handler finds the price
// in the config. What is reported is the configured price, not an amount taken from the player's
// balance.
void TamrelAnalyticsEventListener::ListenToSpending() {
    IProfileManager& profile = Services::ProfileManager();

    profile.Units().OnUnitLevelUpgraded.Add(this, [this](const UnitState& state) {
        const auto levels = Services::ConfigManager().GetUnitLevels(state.linkToUnit);
        if (!levels) return;
        // Takes the price stored for the level that the event brings. Cost is filled with braces,
        // which refuse a narrowing conversion, hence the cast.
        const Cost cost{levels->linkToResource, static_cast<uint32_t>(levels->GetLevel(state.level).costResource)};
        SendSpending(IdOf(state.linkToUnit) + "_level_upgraded", state.level, cost);
    });
    // The id, the tier index and the price all come from the unit before the upgrade, because the
    // tier price is stored with the unit that is left behind. The new unit is ignored.
    profile.Units().OnUnitTierUpgraded.Add(this, [this](const LinkToUnit& oldUnit, const LinkToUnit&) {
        const auto family = Services::ProfileManager().Units().GetFamilyForUnit(oldUnit);
        const auto levels = Services::ConfigManager().GetUnitLevels(oldUnit);
        if (!family || !levels) return;
        SendSpending(IdOf(oldUnit) + "_tier_upgraded", family->GetTierIndex(oldUnit), levels->tierUpgradeCost);
    });

    profile.Buildings().OnBuildingPurchased.Add(this, [this](const FortBuildingData& building) {
        const auto unit = Services::ConfigManager().GetUnit(building.linkToUnit);
        if (unit) SendSpending(IdOf(building.linkToUnit) + "_building_purchased", building.level, unit->shopPrice);
    });
    // A building without an upgrade link, or whose upgrade can't be loaded, sends nothing.
    profile.Buildings().OnBuildingUpgraded.Add(this, [this](const FortBuildingData& building) {
        const auto unit = Services::ConfigManager().GetUnit(building.linkToUnit);
        if (!unit || !unit->buildingUpgrade.HasValue()) return;
        const auto upgrade = Services::BundlesManager().GetByLink<BuildingUpgrade>(unit->buildingUpgrade);
        if (!upgrade) return;
        // The level in the event is taken as the one just reached. For level 3 the lookup asks for
        // the stage after level 2, which is the step that was paid for.
        SendSpending(IdOf(building.linkToUnit) + "_building_upgraded", building.level,
                     upgrade->GetNextUpgradeStage(building.level - 1).cost);
    });
    profile.Buildings().OnDuplicatesStorageExtended.Add(this, [this](uint32_t bought) {
        const auto& extends = Services::ConfigManager().GameSettings()->fort->duplicateProductionConfig.capacityExtends;
        // Has to come before the lookup below: with an empty list there is no valid index, and the
        // clamp's upper bound would fall below its lower one.
        if (extends.empty()) return;
        // The count of extensions becomes an index. With three prices, a count of 2 reads index 1;
        // a count of 5 is held at 3 and reads the last price; a count of 0 reads the first.
        SendSpending("totem_capacity_increase", bought, extends[Clamp<size_t>(bought, 1, extends.size()) - 1].cost);
    });

    // The lot's id is the event name, without a suffix such as the other purchases have.
    profile.Shop().OnLotPurchased.Add(this, [this](const LinkToShopLot& link) {
        if (const auto lot = Services::BundlesManager().GetByLink<ShopLot>(link))
            SendSpending(IdOf(link), 0, lot->cost);
    });
}

}  // namespace Vorlen::Platform
