/*
 * Draws a ladder of ratings with its milestones and numbered marks, and a smaller view of the
 * stretch around the player's best rating. Both gather the milestones afresh from the game
 * settings and the profile's quests, then look for the nearest one on either side of the best
 * rating. The larger view turns ratings into shares of the road through SetMarker and places its
 * bars, milestones and marks by them. Profile changes arrive through subscriptions that last while
 * the view is shown, so showing and hiding have to come in pairs.
 */
#include "ui/Windows/TrophyRoad/TrophyRoad.h"

#include "core/Helpers/UI/FormatUtil.h"
#include "core/Interfaces/IConfigManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/Services.h"
#include "data/SharedData/Config/GameSettings.h"
#include "ui/Helpers/ScrollViewUtil.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TrophyRoad);
VORLEN_COMPONENT(TrophyRoadWidget);

std::vector<TrophyRoadMilestoneInfo> TrophyRoad::GetAllTrophyRoadMilestones() {
    using enum TrophyRoadMilestoneInfo::Type;
    const GameSettings& settings = *Services::ConfigManager().GameSettings();
    // The list isn't sorted, and the order of the kinds matters: TryGetClosestMilestones takes the
    // first of equal ratings. With a storage and a league both at 1000, the storage counts as the
    // closest.
    std::vector<TrophyRoadMilestoneInfo> all;
    for (const auto& storage : settings.fort->duplicateProductionConfig.storageConfig) {
        all.push_back({.ratingValue = storage.ratingMin,
                       .type = TotemUpgrade,
                       .totemUpgradeInfo = {storage.trophyRoadIcon},
                       .tooltipKey = "#trophy_road_totem_tooltip"});
    }
    for (const TrophyRoadMilestoneInfo& quest : Services::ProfileManager().Quests().GetTrophyRoadQuests()) {
        // The key is set on the copy in the list, so the quest's own entry stays as it was.
        all.emplace_back(quest).tooltipKey = "#trophy_road_reward_tooltip";
    }
    for (const auto& league : settings.pvp->leagues) {
        all.push_back({.ratingValue = league.lowerRatingThreshold,
                       .type = NextLeague,
                       .nextLeagueInfo = {league},
                       .tooltipKey = "#trophy_road_league_tooltip"});
    }
    for (const auto& marker : settings.pvp->trophyRoadMarkers) {
        all.push_back({.ratingValue = marker.ratingValue,
                       .type = PassiveBonus,
                       .passiveBonusInfo = {marker.icon, marker.text},
                       .tooltipKey = marker.toolTipKey});
    }
    return all;
}

std::optional<TrophyRoad::ClosestMilestones> TrophyRoad::TryGetClosestMilestones(
    const std::vector<TrophyRoadMilestoneInfo>& milestones, int64_t bestRating) {
    if (milestones.empty()) {
        Log::Error("TrophyRoadWidget: can't find at least one milestone to show");
        return std::nullopt;
    }
    // One pass finds the highest rating that isn't above the best, and the lowest that is. With
    // milestones at 100, 300 and 500 and a best of 300, behind is 300 and ahead is 500. The strict
    // comparisons keep the first of equals.
    const TrophyRoadMilestoneInfo* behind = nullptr;
    const TrophyRoadMilestoneInfo* ahead = nullptr;
    for (const TrophyRoadMilestoneInfo& each : milestones) {
        if (each.ratingValue <= bestRating) {
            if (!behind || each.ratingValue > behind->ratingValue) behind = &each;
        } else if (!ahead || each.ratingValue < ahead->ratingValue) {
            ahead = &each;
        }
    }
    // The list has an entry, so at least one pointer is set and can stand in for the other. The
    // result holds copies, which lets a caller pass a temporary list, as the widget does.
    return ClosestMilestones{behind ? *behind : *ahead, ahead ? *ahead : *behind};
}

void TrophyRoad::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("scrollRect", scrollRect);
    fields.Required("trophyRoadMilestoneSet", trophyRoadMilestoneSet);
    fields.Required("trophyRoadMileageSet", trophyRoadMileageSet);
    fields.Add("startsFrom", startsFrom);
    fields.Required("endsAt", endsAt);
    fields.Required("mileageStep", mileageStep);
    fields.Required("currentRatingMarker", currentRatingMarker);
    fields.Required("currentRatingBar", currentRatingBar);
    fields.Required("currentRatingValue", currentRatingValue);
    fields.Required("bestRatingBar", bestRatingBar);
}

void TrophyRoad::OnShowing() {
    IProfileManager& profile = Services::ProfileManager();
    // The rating is read from the profile at each run, so a quest update also draws the latest
    // one.
    const auto redraw = [this](bool ratingChanged) {
        SetupContent(Services::ProfileManager().PvPSummary().Value().userRating, ratingChanged);
    };
    whileShown += profile.PvPSummary().OnValueChanged.Add(this, [redraw] { redraw(true); });
    whileShown += profile.Quests().OnQuestsUpdated.Add(this, [redraw] { redraw(false); });
    // A claimed reward may be a new unit.
    whileShown += profile.Units().OnUnitUnlocked.Add(this, [] { Services::MetaUI().TryShowPendingUnitPresentation(); });
    // The first drawing counts as a rating change, so that the road opens scrolled to the best
    // rating.
    redraw(true);
}

void TrophyRoad::SetupContent(const PvpRating& userRating, bool ratingChanged) {
    currentRatingBar->SetValue01(SetMarker(userRating.total, currentRatingMarker.Get()));
    currentRatingValue->SetText(NumbersUtil::FormatUINumber(userRating.total));
    // Without a marker to place, SetMarker just gives the share.
    const float best = SetMarker(userRating.best, nullptr);
    bestRatingBar->SetValue01(best);

    SetupMilestones(userRating.best);
    SetupMileage(userRating.best);
    // A quest update, such as after a claim, leaves the road where the player has scrolled it.
    if (ratingChanged) ScrollViewUtil::ScrollToNormalizedPosition(*scrollRect, {best, best});
}

void TrophyRoad::SetupMilestones(int64_t best) {
    const std::vector<TrophyRoadMilestoneInfo> milestones = GetAllTrophyRoadMilestones();
    // An empty list gives no value here, but then there is no milestone for which positionOf would
    // read it.
    const auto closest = TryGetClosestMilestones(milestones, best);
    const auto positionOf = [&](const TrophyRoadMilestoneInfo& milestone) {
        using enum TrophyRoadMilestoneInfo::Position;
        if (milestone == closest->behind) return CloseBehind;
        if (milestone == closest->ahead) return CloseAhead;
        return best < milestone.ratingValue ? FarAhead : FarBehind;
    };
    // A league that shares its rating with another kind of milestone gets no stem. A milestone of
    // another kind finds itself here, so its stem is off as well.
    const auto hasCardAt = [&](const TrophyRoadMilestoneInfo& league) {
        return std::ranges::any_of(milestones, [&](const TrophyRoadMilestoneInfo& other) {
            return other.ratingValue == league.ratingValue && other.type != TrophyRoadMilestoneInfo::Type::NextLeague;
        });
    };
    const auto show = [&](TrophyRoadMilestone& element, const TrophyRoadMilestoneInfo& milestone) {
        element.Init(milestone, positionOf(milestone));
        element.ShowLeagueStem(!hasCardAt(milestone));
        // An element that was set up by an earlier redraw still has its handler. Without the
        // removal, one click would claim the reward twice.
        element.OnClick.RemoveAll(this);
        element.OnClick.Add(this, &TrophyRoad::MilestoneOnClick);
        SetMarker(milestone.ratingValue, &element.GetRect());
    };
    trophyRoadMilestoneSet->InitFrom<TrophyRoadMilestone>(milestones, show);
}

void TrophyRoad::SetupMileage(int64_t best) {
    // With a step of 100 and a best of 250, 200 is close behind, 300 close ahead, and the marks
    // beyond them are far. At most one mark is close behind, and TrophyRoadMileage relies on that
    // to show the highest one reached.
    const auto positionOf = [&](int64_t number) {
        using enum TrophyRoadMilestoneInfo::Position;
        if (number <= best) return best < number + mileageStep ? CloseBehind : FarBehind;
        return best + mileageStep >= number ? CloseAhead : FarAhead;
    };
    // The added one is for the mark at the start: 0 to 1000 by 100 gives 11 marks. If the step
    // doesn't divide the road evenly, the last mark stands short of the end. The step must not be
    // 0.
    trophyRoadMileageSet->Init<TrophyRoadMileage>((endsAt - startsFrom) / mileageStep + 1,
                                                  [&](TrophyRoadMileage& mark, int index) {
                                                      const uint32_t number = startsFrom + index * mileageStep;
                                                      mark.Init(number, positionOf(number));
                                                      SetMarker(number, &mark.GetRect());
                                                  });
}

float TrophyRoad::SetMarker(int64_t value, RectTransform* marker) const {
    // The subtraction is signed, as the value has 64 bits, so a rating below the start turns
    // negative and is clamped to 0. On a road from 0 to 2000, 500 gives 0.25 and 2500 gives 1. The
    // end has to lie above the start.
    const float share = Clamp01(static_cast<float>(value - startsFrom) / static_cast<float>(endsAt - startsFrom));
    if (marker) {
        marker->SetAnchors({share, 0}, {share, 1});
        marker->SetAnchoredPosition({0, 0});
    }
    return share;
}

void TrophyRoad::MilestoneOnClick(const TrophyRoadMilestoneInfo& milestone) {
    // Clicks reach this from every kind of milestone, but just a quest has something to claim. The
    // road is redrawn by OnQuestsUpdated, not from here.
    if (milestone.type != TrophyRoadMilestoneInfo::Type::QuestReward) return;
    Services::ProfileManager().Quests().ClaimQuestReward(milestone.questRewardInfo.questData.linkToQuest);
}

void TrophyRoadWidget::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("currentRatingBar", currentRatingBar);
    fields.Add("nextGoal", nextGoal);
}

void TrophyRoadWidget::OnEnable() {
    IProfileManager& profile = Services::ProfileManager();
    const auto show = [this](const PvPInfoSummary& summary) {
        SetupContent(summary.userRating.total, summary.userRating.best);
    };
    ratingChanges = profile.PvPSummary().OnValueChanged.Add(this, show);
    // Until the profile has loaded, its value isn't read, and the first drawing is left to the
    // subscription.
    if (profile.IsLoaded()) show(profile.PvPSummary().Value());
}

void TrophyRoadWidget::SetupContent(int64_t currentRating, int64_t bestRating) {
    const auto closest = TrophyRoad::TryGetClosestMilestones(TrophyRoad::GetAllTrophyRoadMilestones(), bestRating);
    if (!closest) return;
    // The best rating picks the ends, while the current one fills the bar. With milestones at 300
    // and 500, a best of 450 and a current rating of 380, the bar runs from 300 to 500 and stands
    // at 380. After losses the current rating can be below the lower end.
    currentRatingBar->SetValue(static_cast<float>(currentRating), static_cast<float>(closest->behind.ratingValue),
                               static_cast<float>(closest->ahead.ratingValue), true);
    if (nextGoal) nextGoal->Init(closest->ahead, TrophyRoadMilestoneInfo::Position::CloseAhead);
}

}  // namespace Vorlen::UI
