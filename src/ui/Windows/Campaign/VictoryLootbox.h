#pragma once

#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/Progressbar.h"

namespace Vorlen::UI {

class FlyingImageAnimation;

/// The loot box that victories in the campaign fill.
class VictoryLootbox final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    /// A new victory flies in from its province.
    void Refresh();

private:
    void OnCreate() override;

    void FlyFrom(int32_t provinceId);
    void RefreshProgressBar(bool animating);
    void SetButtonActive(bool on);
    void OpenLootBox();

    Handle<Button> openLootBoxButton;
    Handle<SceneObject> lootBoxReadyEffect;
    Handle<Image> lootBoxIcon;
    Handle<Progressbar> progressbar;
    Handle<Text> currentAmountText;
    Handle<Text> requiredAmountText;
    Handle<FlyingImageAnimation> flyingLootbox;
    Handle<SceneObject> tooltipTrigger;

    /// Static, since every battle destroys the window.
    static inline std::optional<int32_t> lastRewardedProvinceId;
};

}  // namespace Vorlen::UI
