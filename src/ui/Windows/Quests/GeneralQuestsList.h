#pragma once

#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/QuestPanelView.h"

namespace Vorlen::UI {

/// The longer quests that are still open, those nearest to their goal first.
class GeneralQuestsList final : public QuestPanelView {
public:
    void Describe(Fields& fields) override;
    void Init() override {}
    void DisplayContent() override;

private:
    void OnDisable() override { questsUpdated.Cancel(); }

    Handle<ElementSet> tasksSet;

    Subscription questsUpdated;
};

}  // namespace Vorlen::UI
