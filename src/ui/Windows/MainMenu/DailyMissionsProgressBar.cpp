/*
 * Shows finished missions against the number of tasks in the daily quest, as text and as a bar.
 * OnEnable draws the current state and then subscribes; OnQuestsUpdated redraws when the daily
 * quest is in the updated list. OnDisable cancels the subscription, so the draw in OnEnable is
 * what catches up on changes missed in between.
 */
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Services.h"
#include "ui/Windows/Elements/Progressbar.h"
#include "ui/Windows/Text/ProgressText.h"

namespace Vorlen::UI {

/// How many of today's missions are done.
class DailyMissionsProgressBar final : public ElementBase {
public:
    void Describe(Fields& fields) override {
        ElementBase::Describe(fields);
        fields.Required("progressText", progressText);
        fields.Required("progressBar", progressBar);
    }

private:
    void OnEnable() override {
        IProfileQuests& quests = Services::ProfileManager().Quests();
        Show(quests.GetDailyQuestData().linkToQuest);
        listening = quests.OnQuestsUpdated.Add(this, &DailyMissionsProgressBar::OnQuestsUpdated);
    }

    void OnDisable() override { listening.Cancel(); }

    void OnQuestsUpdated(const std::vector<QuestData>& updated) {
        // Looked up anew on each update, as the daily quest may have been replaced since the
        // element was enabled.
        const LinkToQuest daily = Services::ProfileManager().Quests().GetDailyQuestData().linkToQuest;
        if (std::ranges::count(updated, daily, &QuestData::linkToQuest) > 0) Show(daily);
    }

    void Show(const LinkToQuest& link) {
        const auto quest = link.HasValue() ? Services::BundlesManager().GetByLink<Quest>(link) : nullptr;
        // No link, or a link that the bundles can't resolve, leaves the bar at zero.
        if (!quest) return progressBar->SetValue(0, 0, false);

        const uint32_t done = Services::ProfileManager().Quests().GetFinishedDailyQuestMissionsCount();
        const auto total = static_cast<uint32_t>(quest->tasks.size());
        progressText->SetUp(done, total);
        progressBar->SetValue(static_cast<float>(done), static_cast<float>(total), true);
    }

    Handle<ProgressText> progressText;
    Handle<Progressbar> progressBar;

    Subscription listening;
};

VORLEN_COMPONENT(DailyMissionsProgressBar);

}  // namespace Vorlen::UI
