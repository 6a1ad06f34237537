#pragma once

#include "data/SharedData/DTO/PublicProfile.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Slider.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Rating/PvpRatingInfo.h"

namespace Vorlen::UI {

/// A player's record in the arena with one race.
class RacePanel final : public ElementBase {
public:
    void Describe(Fields& fields) override;
    void Init(const PublicProfile::Race& race);

private:
    Handle<Text> power;
    Handle<Image> pvpLeagueCurrent;
    Handle<Image> pvpLeagueBest;
    Handle<PvpRatingInfo> pvpRatingCurrent;
    Handle<Text> pvpRatingBest;
    Handle<Text> pvpLadderPosition;
    Handle<Text> pvpAttackVictoriesCount;
    Handle<Text> pvpDefenseVictoriesCount;
    Handle<Text> pvpUnitsKilledCount;
    Handle<Text> pvpBuildingsDestroyedCount;
    Handle<Slider> attackDefenseRatioSlider;  ///< At 0 while the two ratings are equal.
};

}  // namespace Vorlen::UI
