#pragma once

#include "data/SharedData/DTO/PvpRating.h"
#include "engine/canvas/Widgets/ScrollRect.h"
#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/Progressbar.h"
#include "ui/Windows/TrophyRoad/TrophyRoadMarks.h"

namespace Vorlen::UI {

/// The track of the ladder's milestones, from one rating to another. A milestone is reached by the best rating that
/// the player ever had.
class TrophyRoad final : public ElementBase {
public:
    /// When there are milestones on one side only, the nearest of them is both.
    struct ClosestMilestones {
        TrophyRoadMilestoneInfo behind;
        TrophyRoadMilestoneInfo ahead;
    };

    /// By kind, and not by rating.
    static std::vector<TrophyRoadMilestoneInfo> GetAllTrophyRoadMilestones();
    /// Of milestones with one rating, the first counts. An empty list is logged.
    static std::optional<ClosestMilestones> TryGetClosestMilestones(
        const std::vector<TrophyRoadMilestoneInfo>& milestones, int64_t bestRating);

    void Describe(Fields& fields) override;

    // For the window that holds it.
    void OnShowing();
    void OnHiding() { whileShown.Cancel(); }

private:
    void SetupContent(const PvpRating& userRating, bool ratingChanged);
    void SetupMilestones(int64_t best);
    void SetupMileage(int64_t best);
    /// The share of the road at which the rating lies. The marker, which may be null, is stood there.
    float SetMarker(int64_t value, RectTransform* marker) const;
    void MilestoneOnClick(const TrophyRoadMilestoneInfo& milestone);

    Handle<ScrollRect> scrollRect;
    Handle<ElementSet> trophyRoadMilestoneSet;
    Handle<ElementSet> trophyRoadMileageSet;
    uint32_t startsFrom = 0;
    uint32_t endsAt = 0;
    uint32_t mileageStep = 0;
    Handle<RectTransform> currentRatingMarker;
    Handle<Progressbar> currentRatingBar;
    Handle<Text> currentRatingValue;
    Handle<Progressbar> bestRatingBar;

    Subscriptions whileShown;
};

/// The stretch of the trophy road between the last milestone and the next.
class TrophyRoadWidget final : public ElementBase {
public:
    void Describe(Fields& fields) override;
    void SetupContent(int64_t currentRating, int64_t bestRating);

private:
    void OnEnable() override;
    void OnDisable() override { ratingChanges.Cancel(); }

    Handle<Progressbar> currentRatingBar;
    Handle<TrophyRoadMilestone> nextGoal;

    Subscription ratingChanges;
};

}  // namespace Vorlen::UI
