#pragma once

#include "engine/canvas/Widgets/Slider.h"

namespace Vorlen::inline Core {
class IBattleUnit;
}

namespace Vorlen::UI {

/// The health of the player's hero, shown while the hero is out of view. Without a hero it stays hidden.
class GorlassStatus final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(IBattleUnit& gorlassUnit, SceneObject* hudMarker);

private:
    void OnUpdate() override { UpdateVisibility(); }

    void ShowHealth(int percent);
    void UpdateVisibility();
    bool IsGorlassInView() const;

    Handle<Slider> healthbar;
    bool hideFullHealth = false;
    Handle<SceneObject> visibilitySwitcher;

    Handle<SceneObject> gorlassHudMarker;
    std::optional<int> healthPercent;
    Subscription toHealth;
};

}  // namespace Vorlen::UI
