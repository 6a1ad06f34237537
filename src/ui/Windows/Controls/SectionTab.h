#pragma once

#include "ui/Windows/Controls/ITab.h"

namespace Vorlen::UI {

/// A tab that a window's template describes, and that shows one section of it.
struct SectionTab : ITab {
    std::string nameKey;
    std::shared_ptr<const Sprite> icon;
    bool comingSoon = false;
    Handle<SceneObject> sectionRoot;
    std::optional<NotificationType> notificationType;

    std::string GetTabNameKey() const override { return nameKey; }
    std::shared_ptr<const Sprite> GetTabIcon() const override { return icon; }
    bool IsComingSoon() const override { return comingSoon; }
    std::optional<NotificationType> GetNotificationType() const override { return notificationType; }
    SceneObject* GetSectionSceneObject() const override { return sectionRoot.Get(); }

    void Describe(Fields& fields);
};

/// Copies of the tabs, as a `TabSelector` takes them.
template <class Tab>
std::vector<std::shared_ptr<const ITab>> ShareTabs(const std::vector<Tab>& tabs) {
    std::vector<std::shared_ptr<const ITab>> shared;
    for (const Tab& tab : tabs) shared.push_back(std::make_shared<Tab>(tab));
    return shared;
}

}  // namespace Vorlen::UI
