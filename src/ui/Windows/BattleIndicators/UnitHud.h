#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Widgets/Slider.h"

namespace Vorlen::inline Core {
class IBattleUnit;
}

namespace Vorlen::UI {

/// A health bar that floats over a unit for as long as it lives. A tougher unit has a larger one.
class UnitHud final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(IBattleUnit& unit, SceneObject* marker);

private:
    /// Over this range of full health the bar grows from its least to its greatest width.
    struct SizeThreshold {
        int32_t minHp = 0;
        int32_t maxHp = 0;
        float height = 0;

        void Describe(Fields& fields);
    };

    void OnLateUpdate() override;

    void SetSizeFor(int maxHealth);
    void ShowHealth(int percent);
    void Release();

    Handle<Slider> healthBar;
    Handle<CanvasGroup> transparencyController;
    Handle<Image> barFillArea;
    Color allyColor{0, 1, 0, 1};
    Color enemyColor{1, 0, 0, 1};
    std::vector<SizeThreshold> barSizeThresholds;
    bool hideOnFullHp = false;
    float minWidth = 0;
    float maxWidth = 0;
    float widthMultiplier = 1;
    float heightMultiplier = 1;

    Handle<SceneObject> unitHudMarker;
    std::string unitName;
    Subscriptions toUnit;
};

}  // namespace Vorlen::UI
