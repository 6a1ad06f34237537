#pragma once

#include "ui/Windows/BaseWindow.h"
#include "ui/Windows/Controls/HeaderLeft.h"
#include "ui/Windows/Controls/SectionTab.h"
#include "ui/Windows/Controls/TabSelector.h"

namespace Vorlen::UI {

/// The daily missions, the general quests and the achievements. Each tab's section is a `QuestPanelView`.
class QuestsWindow final : public BaseWindow {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

private:
    void OnLoad() override;
    void ShowTitleOf(int tabIndex);

    std::vector<SectionTab> tabs;
    Handle<TabSelector> tabSelector;
    int defaultTabIndex = 0;
    Handle<HeaderLeft> headerLeft;
};

}  // namespace Vorlen::UI
