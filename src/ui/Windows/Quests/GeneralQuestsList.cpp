/*
 * Lists the general quests that have a status and aren't finished. `DisplayContent` rebuilds the
 * whole list, and serves both as the handler of quest updates and as the step after a successful
 * claim.
 */
#include "ui/Windows/Quests/GeneralQuestsList.h"

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileQuests.h"
#include "core/Services.h"
#include "ui/Windows/Quests/QuestTaskPanel.h"

namespace Vorlen::UI {

namespace {

std::vector<Quest::TaskStatus> OpenGeneralQuests(const IProfileQuests& quests) {
    std::vector<Quest::TaskStatus> statuses;
    for (const QuestData& quest : quests.GetGeneralQuests()) {
        const auto status = quests.TryGetGeneralQuestStatus(quest);
        if (status && !quest.isFinished) statuses.push_back(*status);
    }
    // The largest share done comes first: 8 of 10 (0.8) stands above 30 of 50 (0.6), although
    // fewer steps were counted. Quests with equal shares keep the profile's order.
    std::ranges::stable_sort(statuses, std::greater(),
                             [](const auto& each) { return ShownTaskProgress::Of(each).Ratio(); });
    return statuses;
}

}  // namespace

VORLEN_COMPONENT(GeneralQuestsList);

void GeneralQuestsList::Describe(Fields& fields) {
    QuestPanelView::Describe(fields);
    fields.Required("tasksSet", tasksSet);
}

void GeneralQuestsList::DisplayContent() {
    IProfileQuests& quests = Services::ProfileManager().Quests();
    questsUpdated.Cancel();
    // A claim may end after the view was disabled and call this method then. `OnDisable` has
    // already run by that time, so a subscription made now would outlast it.
    if (IsActiveAndEnabled()) questsUpdated = quests.OnQuestsUpdated.Add(this, &GeneralQuestsList::DisplayContent);

    tasksSet->InitFrom<QuestTaskPanel>(OpenGeneralQuests(quests), [this](QuestTaskPanel& panel, const auto& status) {
        panel.SetUp(status);
        panel.RemoveListeners();
        panel.OnGoClick.Add(this, [task = status.task] { Services::MetaUI().ShowQuestDestination(task); });
        panel.OnClaimClick.Add(this, [this, link = status.quest] {
            Services::ProfileManager().Quests().ClaimQuestReward(link).Done(this, &GeneralQuestsList::DisplayContent);
        });
    });
}

}  // namespace Vorlen::UI
