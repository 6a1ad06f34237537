#pragma once

#include "data/SharedData/Config/DailyRewardsConfig.h"
#include "data/SharedData/PlayerProgress.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/Progressbar.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"
#include "ui/Windows/Rewards/DropRangeInfo.h"

namespace Vorlen::UI {

/// The reward of one day of the week.
class WeekDailyReward final : public ElementBase {
public:
    enum class BackgroundType { PastDay, FutureDayNormal, CanClaim, BigRewardDay };

    void Describe(Fields& fields) override;
    /// Sunday is day 0.
    void SetUp(const DropConfig& dropConfig, int dayOfWeek, bool claimed, BackgroundType background);

private:
    Handle<TextL10nWrapper> dayTitle;
    Handle<DropRangeInfo> dropInfo;
    Handle<SceneObject> alreadyClaimedIcon;
    Handle<SceneObject> backgroundPastDay;
    Handle<SceneObject> backgroundCanClaim;
    Handle<SceneObject> backgroundFutureDayNormal;
    Handle<SceneObject> backgroundFutureDayBigReward;
};

/// The reward for a number of daily claims.
class CumulativeDailyReward final : public ElementBase {
public:
    enum class State { ClaimedReward, CanClaim, FutureDay };

    void Describe(Fields& fields) override;
    void SetUp(const DailyRewardsConfig::CumulativeReward& reward, State state);

private:
    Handle<TextL10nWrapper> dayTitle;
    Handle<DropRangeInfo> dropInfo;
    Handle<SceneObject> pastDayOverlay;
    Handle<SceneObject> backgroundCanClaim;
};

/// The page of those rewards that the player has got to, over a bar.
class DailyRewardsCumulativePanel final : public ElementBase {
public:
    void Describe(Fields& fields) override;
    void Setup(const DailyRewardsInfo& info, bool claimAvailable);

private:
    Handle<ElementSet> rewardsSet;
    int numberOfRewardsVisible = 5;  ///< At least 2.
    Handle<Progressbar> rewardsProgress;
};

}  // namespace Vorlen::UI
