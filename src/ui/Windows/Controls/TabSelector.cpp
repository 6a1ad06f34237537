/*
 * Builds a button for each tab and keeps the selection in `selectedTab`. A press or outside code
 * sets that value, its change event runs `ShowSelected`, and this recolours the buttons and starts
 * the `Switch` routine. `Switch` swaps the sections while the content is faded out.
 */
#include "ui/Windows/Controls/TabSelector.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TabSelector);

void TabSelector::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("tabButtonOriginal", tabButtonOriginal);
    fields.Required("content", content);
    fields.Add("tabFadeoutSpeed", tabFadeoutSpeed);
}

void TabSelector::Init(int selected, const std::vector<std::shared_ptr<const ITab>>& tabs) {
    SceneObject& original = tabButtonOriginal->GetObject();
    // The original serves as a pattern to copy and stays hidden itself.
    original.SetActive(false);
    // The list is emptied at once, so the size used as an index below starts again from 0.
    for (const auto& old : std::exchange(tabButtons, {})) old->GetObject().DestroyNow();
    for (const auto& tab : tabs) {
        TabButton* button = Instantiate(*tabButtonOriginal, original.Parent());
        button->Init(static_cast<int>(tabButtons.size()), tab);
        button->OnClick.Add(this, [this](int index) { selectedTab.Set(index); });
        button->GetObject().SetActive(true);
        tabButtons.push_back(button);
    }
    // Removed first, so that a second `Init` doesn't leave two listeners.
    selectedTab.OnValueChanged.Remove(this, &TabSelector::ShowSelected);
    selectedTab.OnValueChanged.Add(this, &TabSelector::ShowSelected);
    // Setting the same value is no change to report, yet the new buttons still need their colours.
    if (selectedTab.Value() == selected) ShowSelected();
    selectedTab.Set(selected);
}

TabButton* TabSelector::GetButton(const ITab& tab) const {
    // Compares addresses, so an equal copy of a tab is not found.
    const auto found = std::ranges::find(tabButtons, &tab, [](const auto& button) { return &button->Tab(); });
    return found == tabButtons.end() ? nullptr : found->Get();
}

void TabSelector::OnEnable() {
    content->SetAlpha(0);
    content->GetObject().SetActive(true);
    ShowSelected();
}

void TabSelector::ShowSelected() {
    const int selected = selectedTab.Value();
    for (int index = 0; index < std::ssize(tabButtons); ++index) tabButtons[index]->SetSelected(index == selected);
    // Two switches at once would pull the alpha in opposite directions.
    switching.Stop();
    // An inactive bar just recolours its buttons, and `OnEnable` comes back here to start the
    // switch. An index out of range leaves no button selected and the content as it is.
    if (GetObject().ActiveInHierarchy() && selected >= 0 && selected < std::ssize(tabButtons)) {
        switching = StartRoutine(Switch(selected));
    }
}

Routine TabSelector::Switch(int index) {
    co_await FadeTo(0);
    for (const auto& button : tabButtons) {
        if (SceneObject* section = button->Tab().GetSectionSceneObject())
            section->SetActive(button == tabButtons[index]);
    }
    // Listeners are told a frame after the sections change, while the content is still invisible.
    co_await NextFrame();
    OnTimeToChangeContent.Raise(index, &tabButtons[index]->Tab());
    co_await FadeTo(1);
}

Routine TabSelector::FadeTo(float alpha) {
    // Ends on exact equality, so it relies on `MoveTowards` landing on the target; a speed of zero
    // would never get there.
    while (content->Alpha() != alpha) {
        content->SetAlpha(MoveTowards(content->Alpha(), alpha, tabFadeoutSpeed * static_cast<float>(Time::FixedDelta)));
        co_await NextFrame();
    }
}

}  // namespace Vorlen::UI
