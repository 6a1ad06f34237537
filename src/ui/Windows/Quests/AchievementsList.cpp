/*
 * Wraps the profile's own achievements in a `PublicProfile` so that `AchievementPanel::Fill` can
 * draw them, and passes `DisplayContent` along as a callback through which the list can be filled
 * again from fresh data.
 */
#include "ui/Windows/Quests/AchievementsList.h"

#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "ui/Windows/Quests/AchievementPanel.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(AchievementsList);

void AchievementsList::Describe(Fields& fields) {
    QuestPanelView::Describe(fields);
    fields.Required("achievements", achievements);
}

void AchievementsList::DisplayContent() {
    const PublicProfile own{.achievements = Services::ProfileManager().Quests().GetAchievements()};
    AchievementPanel::Fill(*achievements, own, true, this, [this] { DisplayContent(); });
}

}  // namespace Vorlen::UI
