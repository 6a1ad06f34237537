/*
 * Presents one province at a time in a panel whose width grows and shrinks frame by frame. Show
 * picks a single reason for opening, stores the province with its opponent in initData, and fills
 * the panel from there; the button handlers read the same initData when they are clicked. The
 * panel starts no battle and doesn't close itself: it raises events, and the listener has to act
 * on them. The icons are copies of inactive templates and are destroyed before each refill and on
 * Hide.
 */
#include "ui/Windows/Campaign/ProvincePanel.h"

#include "core/Helpers/UI/FormatUtil.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IProfileCampaign.h"
#include "core/Interfaces/IProfileManager.h"
#include "data/SharedData/Config/BuildingUpgrade.h"
#include "data/SharedData/Config/GameSettings.h"
#include "data/SharedData/Config/Unit.h"
#include "meta/BattleStartDataHelper.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Controls/BuyButton.h"
#include "ui/Windows/Elements/BuildingCounter.h"
#include "ui/Windows/Portraits/UnitIcon.h"
#include "ui/Windows/Rewards/DropIcon.h"
#include "ui/Windows/Tooltips/TooltipsController.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ProvincePanel);

namespace {

int32_t GetPower(const MapSector& province, uint32_t level) {
    const std::vector<uint32_t>& percents =
        Services::ConfigManager().GameSettings()->battle->unitsStatsProgressPerLevel;
    // A level beyond the table is logged and shown with the base power, so the panel still opens.
    if (level >= percents.size()) {
        Log::Error("There is no power for a province of level {0}", level);
        return province.baseFortPower;
    }
    // Multiplying before dividing keeps the precision, and the fraction is dropped: 115 percent of
    // 250 is 28750 / 100 = 287.
    return static_cast<int32_t>(percents[level]) * province.baseFortPower / 100;
}

GameSettingsUI::UnitTypeIcon IconOfBuildings(UnitType type) {
    const auto& icons = Services::ConfigManager().GameSettings()->ui->enemyFortInfoToShow;
    const auto icon = std::ranges::find(icons, type, &GameSettingsUI::UnitTypeIcon::unitType);
    // A type that isn't configured still gets an entry that carries the type, so its buildings are
    // counted all the same.
    return icon != icons.end() ? *icon : GameSettingsUI::UnitTypeIcon{.unitType = type};
}

void ShowBattleRewards(ElementSet& set, BattleType type) {
    const auto& modes = Services::ConfigManager().GameSettings()->dropsPerBattleMode;
    const auto mode = std::ranges::find(modes, type, &GameSettings::MissionDropItems::battleType);
    // Clearing matters because the sets are reused: otherwise the rewards of the province shown
    // before would remain.
    if (mode == modes.end()) return set.Clear();
    set.InitFrom<DropIcon>(mode->dropItems, [](DropIcon& icon, const Drop& drop) { icon.Init(drop); });
}

}  // namespace

void ProvincePanel::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("layoutElement", layoutElement);
    fields.Required("visibleStateWidth", visibleStateWidth);
    fields.Required("widthChangeSpeed", widthChangeSpeed);
    fields.Required("headerText", headerText);
    fields.Required("levelText", levelText);
    fields.Required("powerText", powerText);
    fields.Required("incomeText", incomeText);
    fields.Required("levelBackground", levelBackground);
    fields.Required("closeButton", closeButton);
    fields.Required("unitIconsPanel", unitIconsPanel);
    fields.Required("unitIconOriginal", unitIconOriginal);
    fields.Required("buildingIconsPanel", buildingIconsPanel);
    fields.Required("buildingIconOriginal", buildingIconOriginal);
    fields.Required("infoPanel", infoPanel);
    fields.Required("infoOkButton", infoOkButton);
    fields.Required("upgradePanel", upgradePanel);
    fields.Required("upgradeButton", upgradeButton);
    fields.Required("maxLevelOkButton", maxLevelOkButton);
    fields.Required("attackPanel", attackPanel);
    fields.Required("raidButton", raidButton);
    fields.Required("conquestButton", conquestButton);
    fields.Required("rewardRaidElementSet", rewardRaidElementSet);
    fields.Required("rewardConquestElementSet", rewardConquestElementSet);
    fields.Add("enableRaidButton", enableRaidButton);
    fields.Required("defensePanel", defensePanel);
    fields.Required("defenseButton", defenseButton);
    fields.Required("counterPanel", counterPanel);
    fields.Required("counterButton", counterButton);
    fields.Required("possibleRewardPanel", possibleRewardPanel);
    fields.Required("rewardDefenceCounterElementSet", rewardDefenceCounterElementSet);
}

void ProvincePanel::OnCreate() {
    // All three buttons only report the wish to close. The width and the icons change when the
    // listener calls Hide.
    for (const Handle<Button>& button : {maxLevelOkButton, infoOkButton, closeButton}) {
        button->OnClick.Add(this, [this] { OnOkButton.Raise(); });
    }
    // The id is read at the click and not captured here, so one subscription serves whichever
    // province is shown by then.
    upgradeButton->OnBuy.Add(this, [this] { OnUpgradeLevel.Raise(initData.provinceInfo.provinceState.id); });
    raidButton->OnClick.Add(this, &ProvincePanel::OnRaidButton);
    conquestButton->OnClick.Add(this, [this] { RequestBattle(BattleType::CampaignConquest); });
    defenseButton->OnClick.Add(this, [this] { RequestBattle(BattleType::CampaignDefense); });
    counterButton->OnClick.Add(this, [this] { RequestBattle(BattleType::CampaignCounter); });

    // The originals serve only as templates. They are switched off here, and each copy is switched
    // on once it has been filled.
    unitIconOriginal->GetObject().SetActive(false);
    buildingIconOriginal->GetObject().SetActive(false);
    Hide(true);
}

void ProvincePanel::OnUpdate() {
    // Unscaled time keeps the slide independent of the game's time scale. At a speed of 800 and a
    // frame of 0.02 seconds the width moves by 16 units at most, and MoveTowards stops at the
    // target without overshooting.
    const float step = widthChangeSpeed * static_cast<float>(Time::UnscaledDelta());
    layoutElement->SetMinWidth(MoveTowards(layoutElement->MinWidth(), visible ? visibleStateWidth : 0, step));
}

void ProvincePanel::OnRaidButton() {
    if (enableRaidButton) return RequestBattle(BattleType::CampaignRaid);
    TooltipsController::ShowTooltipForHudElement(RectTransform::Of(*raidButton), std::nullopt, "Coming soon...");
}

void ProvincePanel::RequestBattle(BattleType type) {
    // The opponent is whoever Show stored: the owner for a raid or a conquest, the attacker for a
    // defense or a counter.
    const CampaignPlayerState opponent = Services::ProfileManager().Campaign().GetPlayerState(initData.opponentId);
    OnBattleButton.Raise(type, initData.provinceInfo.provinceState.id, opponent.playerType);
}

void ProvincePanel::Show(uint32_t provinceId) {
    const IProfileCampaign& campaign = Services::ProfileManager().Campaign();
    const ProvinceInfoFull info = campaign.GetProvinceInfoFull(provinceId);
    // Leaving here, or at the missing attacker below, happens before initData and visible are
    // touched, so the panel stays as it was.
    if (!info.provinceConfig || !info.provinceOwnerConfig) return;
    // The order is the priority when several are available: a province open to both counter and
    // conquest is shown for the counter.
    const OpenReason reason = info.counterAvailable    ? OpenReason::counter
                              : info.defenseAvailable  ? OpenReason::defense
                              : info.conquestAvailable ? OpenReason::attack
                                                       : OpenReason::info;

    // The owner is the one to fight, except where somebody else is moving on the province; then
    // it's the one who targets it.
    uint64_t opponentId = info.provinceState.ownerId;
    if (reason == OpenReason::defense || reason == OpenReason::counter) {
        const std::optional<CampaignPlayerState> attacker = campaign.WhoTargetsProvince(provinceId);
        if (!attacker) return Log::Error("cant find enemy state at province: {0}", provinceId);
        opponentId = attacker->id;
    }
    // This has to come before the calls below, because ShowFortData and OpponentUnits read the
    // province and the opponent from initData and not from arguments.
    initData = {info, opponentId};
    visible = true;

    ShowBattles(reason);
    levelText->SetText(ToText(info.provinceState.level));
    powerText->SetText(NumbersUtil::FormatGrouped(GetPower(*info.provinceConfig, info.provinceState.level)));
    incomeText->SetText("+0");
    levelBackground->SetColor(info.provinceOwnerConfig->campaignMapColor);
    ShowFortData(reason);
    headerText->SetText(Localized(info.provinceOwnerConfig->nameKey));
}

void ProvincePanel::Hide(bool immediately) {
    visible = false;
    // Otherwise OnUpdate narrows the panel over the next frames. The icons go at once in both
    // cases.
    if (immediately) layoutElement->SetMinWidth(0);
    ClearIcons();
}

void ProvincePanel::ClearIcons() {
    // The list is emptied before the objects are destroyed, so it never holds icons that are
    // already gone.
    for (const Handle<SceneObject>& icon : std::exchange(icons, {})) icon->DestroyNow();
}

void ProvincePanel::ShowBattles(OpenReason reason) {
    using enum OpenReason;
    infoPanel->SetActive(reason == info);
    upgradePanel->SetActive(false);
    attackPanel->SetActive(reason == attack);
    defensePanel->SetActive(reason == defense);
    counterPanel->SetActive(reason == counter);
    // Defense and counter share one reward set, which is filled below for the battle at hand. An
    // attack has two sets of its own, since it offers two battles.
    possibleRewardPanel->SetActive(reason == defense || reason == counter);

    if (reason == attack) {
        ShowBattleRewards(*rewardRaidElementSet, BattleType::CampaignRaid);
        ShowBattleRewards(*rewardConquestElementSet, BattleType::CampaignConquest);
    } else if (reason != info) {
        ShowBattleRewards(*rewardDefenceCounterElementSet,
                          reason == defense ? BattleType::CampaignDefense : BattleType::CampaignCounter);
    }
}

void ProvincePanel::ShowFortData(OpenReason reason) {
    // Done before the check for a fort, so that a province without one doesn't keep the icons of
    // the last.
    ClearIcons();
    const LinkToPlayerFortData fort(initData.provinceInfo.provinceState.fortSaveId);
    if (!fort.HasValue()) return;

    const bool facesHero = reason == OpenReason::defense || reason == OpenReason::counter;
    // What holds one of the player's own provinces is the player's; anything else is what the player would face.
    const bool owns = !facesHero && initData.provinceInfo.provinceOwnerConfig->playerType == CampaignPlayerType::User;
    const Factions side = owns ? Factions::Left : Factions::Right;
    std::set<LinkToUnit> shown;
    // Facing a hero shows the units of the opponent's deck instead of the fort's garrison.
    // ShowFort isn't called then, so no buildings are counted either.
    for (const LinkToUnit& unit : facesHero ? OpponentUnits() : ShowFort(fort, side)) {
        // Each kind of unit gets one icon: units A, A, B give two icons, in the order of their
        // first appearance.
        if (!shown.insert(unit).second) continue;
        UnitIcon* icon = Instantiate(*unitIconOriginal, unitIconsPanel.Get());
        icon->SetSide(side);
        icon->Init(unit);
        icon->GetObject().SetActive(true);
        icons.emplace_back(&icon->GetObject());
    }
}

std::vector<LinkToUnit> ProvincePanel::ShowFort(const LinkToPlayerFortData& link, Factions side) {
    IBundlesManager& bundles = Services::BundlesManager();
    const auto fort = bundles.GetByLink<PlayerFortData>(link);
    if (!fort) return {};

    std::map<UnitType, int> counts;
    std::map<UnitType, std::shared_ptr<const Sprite>> ownIcons;
    std::vector<LinkToUnit> garrison;
    for (const FortBuildingData& building : fort->buildings) {
        using enum UnitType;
        const auto unit = bundles.GetByLink<Unit>(building.linkToUnit);
        const UnitType type = unit ? unit->unitType : Undefined;
        if (type == MachineGun || type == SniperTower || type == Barrack) {
            ++counts[type];
            // The first building of a type supplies the icon for all of them, and later ones only
            // raise the count.
            ownIcons.try_emplace(type, unit->shopIcon);
        } else if (type != Headquarters) {
            // Buildings whose unit can't be found are Undefined and leave here too, so unit isn't
            // null below. Headquarters go on: they aren't counted, but the units inside them are
            // listed.
            continue;
        }
        const auto upgrade = bundles.GetByLink<BuildingUpgrade>(unit->buildingUpgrade);
        // The limit is the running total after this building. With 3 units gathered and 2 slots it
        // is 5, so of A, an empty slot, B and C only A and B are added. Without an upgrade config
        // there are no slots, and nobody is added.
        const size_t full = garrison.size() + (upgrade ? upgrade->GetBarrackSlotsAmount(building.level) : 0);
        for (const LinkToUnit& inside : building.units) {
            if (inside.HasValue() && garrison.size() < full) garrison.push_back(inside);
        }
    }

    for (const auto& [type, count] : counts) {
        BuildingCounter* counter = Instantiate(*buildingIconOriginal, buildingIconsPanel.Get());
        GameSettingsUI::UnitTypeIcon icon = IconOfBuildings(type);
        // The player's own buildings take the icon of the unit found in the fort, while the other
        // side keeps the configured one.
        if (side == Factions::Left) icon.sprite = ownIcons[type];
        counter->Init(icon, count);
        counter->GetObject().SetActive(true);
        icons.emplace_back(&counter->GetObject());
    }
    return garrison;
}

std::vector<LinkToUnit> ProvincePanel::OpponentUnits() const {
    const ProvinceInfoFull& info = initData.provinceInfo;
    const CampaignPlayerState opponent = Services::ProfileManager().Campaign().GetPlayerState(initData.opponentId);
    const CampaignPlayerConfig* config = info.campaignConfig->GetPlayerConfig(opponent.playerType);
    // An opponent without a config in this campaign yields no units, and the panel opens without
    // unit icons.
    if (!config) return {};
    return Meta::BattleStartDataHelper::GenerateDeckForProvince(info, *config).units;
}

}  // namespace Vorlen::UI
