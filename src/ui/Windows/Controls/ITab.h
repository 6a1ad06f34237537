#pragma once

#include "data/SharedData/NotificationType.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Vorlen::UI {

/// What a tab bar needs to know of one tab.
class ITab {
public:
    virtual ~ITab() = default;

    virtual std::string GetTabNameKey() const = 0;
    virtual std::shared_ptr<const Sprite> GetTabIcon() const { return nullptr; }
    virtual bool IsComingSoon() const { return false; }
    virtual std::optional<NotificationType> GetNotificationType() const { return {}; }
    /// The object that is active only while the tab is selected, if there is one.
    virtual SceneObject* GetSectionSceneObject() const { return nullptr; }
};

}  // namespace Vorlen::UI
