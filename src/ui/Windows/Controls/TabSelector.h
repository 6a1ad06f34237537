#pragma once

#include "core/StatefulEvent/StatefulEvent.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "ui/Windows/Controls/ITab.h"
#include "ui/Windows/Controls/TabButton.h"

namespace Vorlen::UI {

/// A bar of tabs. It fades the content out, lets its window change that, and fades it in again; also when enabled.
class TabSelector final : public Component {
public:
    Event<int, const ITab*> OnTimeToChangeContent;

    void Describe(Fields& fields) override;

    StatefulEventInt<int>& SelectedTab() { return selectedTab; }

    void Init(int selected, const std::vector<std::shared_ptr<const ITab>>& tabs);
    /// Null for a tab that it does not have.
    TabButton* GetButton(const ITab& tab) const;

private:
    void OnCreate() override { content->SetAlpha(0); }
    void OnEnable() override;
    void OnDisable() override { content->SetAlpha(0); }

    void ShowSelected();
    Routine Switch(int index);
    Routine FadeTo(float alpha);

    Handle<TabButton> tabButtonOriginal;
    Handle<CanvasGroup> content;
    float tabFadeoutSpeed = 10;

    StatefulEventInt<int> selectedTab;
    std::vector<Handle<TabButton>> tabButtons;
    RoutineHandle switching;
};

}  // namespace Vorlen::UI
