#pragma once

#include "engine/scene/Component.h"

namespace Vorlen::inline Core {

/// Holds the template of each service. It keeps no instance: that is the root's work.
class Factory final : public Component {
public:
    /// Named as the fields that hold their templates.
    VORLEN_NESTED_ENUM(Service, uint8_t, tutorialController, audioManager, bundlesManager, localCacheManager,
                       notificationBus, serverAPIBattleBot, serverAPIClient, serverAPIValidator, socialManager,
                       profileManager, cameraController, inputSystem, fortManager, battleTracker, uiManager,
                       l10nManager, eventSystemControl, commonUI, metaUI, battleUI, battleNavigation, configManager,
                       mobileNotifications, analytics, crashReporting);

    void Describe(Fields& fields) override;

    /// Clones the service's template under this object. Null when there is no template, or nothing on it is a `T`.
    template <class T>
    T* Get(Service service) {
        const SceneObject* const clone = Clone(service);
        return clone ? clone->GetComponent<T>() : nullptr;
    }

private:
    SceneObject* Clone(Service service);

    std::map<Service, Handle<SceneObject>> templates;
};

}  // namespace Vorlen::inline Core
