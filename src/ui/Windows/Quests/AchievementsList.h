#pragma once

#include "ui/Windows/Elements/ElementSet.h"
#include "ui/Windows/Elements/QuestPanelView.h"

namespace Vorlen::UI {

/// The player's own achievements, as a tab of the quests window.
class AchievementsList final : public QuestPanelView {
public:
    void Describe(Fields& fields) override;
    void Init() override {}
    void DisplayContent() override;

private:
    Handle<ElementSet> achievements;
};

}  // namespace Vorlen::UI
