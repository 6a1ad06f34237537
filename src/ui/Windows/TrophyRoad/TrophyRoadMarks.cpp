/*
 * Fills in the two kinds of element that stand along the road: milestones and numbered marks. The
 * road calls Init on each with a position relative to the best rating, and that position decides
 * between the reached and the unreached look. A milestone keeps a copy of its data, switches on
 * the root of its kind and fills just that part. A click on its claim button goes out through
 * OnClick with that copy, and the owner does the claiming.
 */
#include "ui/Windows/TrophyRoad/TrophyRoadMarks.h"

#include "core/Helpers/UI/FormatUtil.h"
#include "core/Interfaces/IBundlesManager.h"
#include "data/SharedData/Config/LootBox.h"
#include "ui/Helpers/Localized.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TrophyRoadMilestone);
VORLEN_COMPONENT(TrophyRoadMileage);

namespace {

using RoadPosition = TrophyRoadMilestoneInfo::Position;

bool IsReached(RoadPosition position) {
    return position == RoadPosition::FarBehind || position == RoadPosition::CloseBehind;
}

// Serves the objects that a layout may leave out.
void ShowIfPresent(const Handle<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TrophyRoadMilestone::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("contentGroup", contentGroup);
    fields.Add("reachedContentAlpha", reachedContentAlpha);
    fields.Add("completedMark", completedMark);
    fields.Add("nextGoalEffect", nextGoalEffect);
    fields.Required("tooltip", tooltip);
    fields.Required("totemUpgradeRoot", totemUpgradeRoot);
    fields.Required("totemUpgradeIcon", totemUpgradeIcon);
    fields.Required("nextLeagueRoot", nextLeagueRoot);
    fields.Required("nextLeagueIcon", nextLeagueIcon);
    fields.Required("nextLeagueText", nextLeagueText);
    fields.Required("nextLeagueStem", nextLeagueStem);
    fields.Required("questRewardRootClaimable", questRewardRootClaimable);
    fields.Required("questRewardRootUnclaimable", questRewardRootUnclaimable);
    fields.Required("questRewardDropClaimable", questRewardDropClaimable);
    fields.Required("questRewardDropUnclaimable", questRewardDropUnclaimable);
    fields.Add("questRewardClaimButton", questRewardClaimButton);
    fields.Required("passiveBonusRoot", passiveBonusRoot);
    fields.Required("passiveBonusIcon", passiveBonusIcon);
    fields.Required("passiveBonusText", passiveBonusText);
}

void TrophyRoadMilestone::OnCreate() {
    // The milestone is read at the time of the click, so this one subscription serves whatever
    // Init set last.
    if (questRewardClaimButton) questRewardClaimButton->OnClick.Add(this, [this] { OnClick.Raise(myMilestone); });
}

void TrophyRoadMilestone::Init(const TrophyRoadMilestoneInfo& milestoneInfo, RoadPosition position) {
    using enum TrophyRoadMilestoneInfo::Type;
    myMilestone = milestoneInfo;
    const auto type = myMilestone.type;
    const bool reached = IsReached(position);
    // A reached quest passes through two states. Unclaimed, it is claimable and keeps its full
    // opacity, with no completed mark. Once claimed, it is completed and dimmed like the other
    // reached milestones.
    const bool claimable = type == QuestReward && reached && !myMilestone.questRewardInfo.claimed;
    const bool completed = reached && !claimable;

    // A bonus explains itself even after it is reached. For the rest, the tooltip tells of the
    // rating still ahead, so it goes once that is reached.
    tooltip->GetObject().SetActive(!reached || type == PassiveBonus);
    // This text is set for every kind, and the PassiveBonus case below replaces it, so it has to
    // come before the switch.
    tooltip->SetLocalizationKey("#tropy_road_milestone_ahead_{0}", myMilestone.ratingValue);
    contentGroup->SetAlpha(completed ? reachedContentAlpha : 1);
    ShowIfPresent(completedMark, completed);
    ShowIfPresent(nextGoalEffect, position == RoadPosition::CloseAhead);

    totemUpgradeRoot->SetActive(type == TotemUpgrade);
    nextLeagueRoot->SetActive(type == NextLeague);
    questRewardRootClaimable->SetActive(claimable);
    questRewardRootUnclaimable->SetActive(type == QuestReward && !claimable);
    passiveBonusRoot->SetActive(type == PassiveBonus);
    // The parts of the other kinds may still hold what an earlier Init gave them. That doesn't
    // show, because their roots have just been switched off.
    switch (type) {
        case TotemUpgrade:
            totemUpgradeIcon->SetSprite(myMilestone.totemUpgradeInfo.totemIcon);
            break;
        case NextLeague:
            nextLeagueIcon->SetSprite(myMilestone.nextLeagueInfo.leagueCfg.icon);
            nextLeagueText->SetText(Localized(myMilestone.nextLeagueInfo.leagueCfg.nameKey));
            break;
        case QuestReward:
            ShowQuestReward();
            break;
        case PassiveBonus:
            passiveBonusIcon->SetSprite(myMilestone.passiveBonusInfo.bonusIcon);
            passiveBonusText->SetText(myMilestone.passiveBonusInfo.bonusText);
            tooltip->SetLocalizationKey(myMilestone.tooltipKey);
            break;
    }
}

// Fills both variants of the drop, since Init has already chosen which root is visible. The loot
// box must exist and have exactly one slot. Otherwise the error is logged and both drops keep what
// they showed before.
void TrophyRoadMilestone::ShowQuestReward() {
    const LinkToLootBox& reward = myMilestone.questRewardInfo.questConfig->reward;
    const auto lootBox = Services::BundlesManager().GetByLink<LootBox>(reward);
    if (!lootBox || lootBox->slots.size() != 1) return Log::Error("lootbox {0} should has only one reward", reward);
    questRewardDropClaimable->SetUp(lootBox->slots.front(), true);
    questRewardDropUnclaimable->SetUp(lootBox->slots.front(), true);
}

void TrophyRoadMileage::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Add("checkMarkReached", checkMarkReached);
    fields.Add("checkMarkUnreached", checkMarkUnreached);
    fields.Add("showCheckMarkForZero", showCheckMarkForZero);
    fields.Required("textLabelReached", textLabelReached);
    fields.Required("textLabelUnreached", textLabelUnreached);
    fields.Add("markerMaxReached", markerMaxReached);
}

void TrophyRoadMileage::Init(uint32_t number, RoadPosition position) {
    const bool reached = IsReached(position);
    // The mark at 0 has no check, reached or not, unless the layout asks for it. Its label is
    // shown all the same.
    const bool showCheck = showCheckMarkForZero || number != 0;
    ShowIfPresent(checkMarkReached, reached && showCheck);
    ShowIfPresent(checkMarkUnreached, !reached && showCheck);
    // Of the reached marks, only the one less than a step behind the best rating gets this, so it
    // moves along as the best rating grows.
    ShowIfPresent(markerMaxReached, position == RoadPosition::CloseBehind);
    textLabelReached->GetObject().SetActive(reached);
    textLabelUnreached->GetObject().SetActive(!reached);
    for (const auto& label : {textLabelReached, textLabelUnreached})
        label->SetText(NumbersUtil::FormatUINumber(number));
}

}  // namespace Vorlen::UI
