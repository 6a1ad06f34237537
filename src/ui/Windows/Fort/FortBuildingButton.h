#pragma once

#include "data/SharedData/DTO/FortBuildingData.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/Helpers/ButtonDraggable.h"
#include "ui/Windows/Elements/TextL10nWrapper.h"
#include "ui/Windows/Fort/BuildingStats.h"
#include "ui/Windows/Fort/FortBuildings.h"

namespace Vorlen::UI {

class BuyButton;

/// The card of a building in the shop or in storage. A tap, or a drag out of the strip, puts the building down.
class FortBuildingButton final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    void InitFromShop(const LinkToUnit& link);
    void InitFromVault(const FortBuildingData& fortBuildingData, int count);
    void SetParentScrollRect(ScrollRect* scrollView) { buttonDraggable->SetParentScrollView(scrollView); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Null for a building that the content lacks.
    const Unit* InitCommon(FortBuildingsMode newMode, const LinkToUnit& link);
    void SetUsable(bool usable);
    void OnButtonEvent(PointerEventType type, const PointerEventData& data);
    void Drag(Vector2 position);
    void EndDrag(Vector2 position);
    /// True when a building was put down.
    bool BeginPlacementTransaction();

    Handle<SceneObject> shopModeRoot;
    Handle<SceneObject> vaultModeRoot;
    std::vector<Handle<TextL10nWrapper>> buildingNames;
    std::vector<Handle<Image>> lotImages;
    Handle<BuyButton> buyButon;
    Handle<SceneObject> buildingCanBePlacedBg;
    Handle<SceneObject> buildingCantBePlacedBg;
    Handle<Text> buildingPointsCostText;
    Handle<Text> buildingsAvailable;
    Handle<Text> lvlLabel;
    Handle<ButtonDraggable> buttonDraggable;
    Handle<BuildingStats> buildingStats;

    FortBuildingsMode mode = FortBuildingsMode::Shop;
    LinkToUnit linkToUnit;
    std::string instanceId;
    Handle<CanvasGroup> canvasGroup;
    bool shouldBeVisible = true;
    bool placementInProgress = false;
    bool handleClickAndDrag = false;
};

}  // namespace Vorlen::UI
