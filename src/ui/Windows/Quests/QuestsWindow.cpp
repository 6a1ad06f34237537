/*
 * Sets up the tabs once when the window loads and keeps the header's title in step with the
 * selected tab.
 */
#include "ui/Windows/Quests/QuestsWindow.h"

#include "ui/Windows/Elements/QuestPanelView.h"

namespace Vorlen::UI {

VORLEN_WINDOW(QuestsWindow, .modes = {GameMode::Meta}, .visibility = NothingIsVisible);

void QuestsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("tabs", tabs);
    fields.Required("tabSelector", tabSelector);
    fields.Add("defaultTabIndex", defaultTabIndex);
    fields.Required("headerLeft", headerLeft);
}

void QuestsWindow::OnLoad() {
    tabSelector->Init(defaultTabIndex, ShareTabs(tabs));
    tabSelector->OnTimeToChangeContent.Add(this, [this](int index, const auto&) { ShowTitleOf(index); });
    for (const SectionTab& tab : tabs) {
        // `DailyQuestView` adds its button handlers in `Init`, so a second call would make each
        // tap count twice. Sections without a `QuestPanelView` are passed over.
        if (auto* view = tab.sectionRoot->GetComponent<QuestPanelView>()) view->Init();
    }
    ShowTitleOf(defaultTabIndex);
}

void QuestsWindow::ShowTitleOf(int tabIndex) {
    // `at` throws for an index without a tab, and that includes a wrong `defaultTabIndex`.
    headerLeft->Init(tabs.at(tabIndex).nameKey, [this] { StackingHide(); });
}

}  // namespace Vorlen::UI
