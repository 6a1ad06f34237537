#pragma once

#include "data/SharedData/DTO/PublicProfile.h"

namespace Vorlen::UI {

/// The one achievement of a group that stands for it: the easiest that can be claimed, else the easiest that is still
/// open, else the hardest that was claimed.
struct ShownAchievement {
    std::optional<PublicProfile::Achievement> achievement;
    float sortValue = -1;  ///< Groups are listed from the highest down.
};

ShownAchievement GetShownAchievement(const PublicProfile::AchievementGroup& group);

}  // namespace Vorlen::UI
