#pragma once

#include "core/Interfaces/IFortObjectHud.h"
#include "core/Interfaces/INotificationPersonalizer.h"
#include "ui/Windows/Fort/HudBarrackSlotSet.h"

namespace Vorlen::UI {

class FortBuildingButton;

/// Floats over one building. Dragged over the strip of cards, it turns into the building's storage card.
class FortObjectHud final : public Component, public IFortObjectHud, public INotificationPersonalizer {
public:
    void Describe(Fields& fields) override;

    void Init(const FortBuildingData& fortBuildingData) override;
    void InitBarrackSlots(const std::vector<LinkToUnit>& units) override { barracksSlots->Init(units); }
    void SetMode(FortObjectHudMode mode) override;
    void SetPosition(Vector3 worldPosition, Vector3 upgradeIndicatorPosition, Vector3 basementPosition) override;
    bool IsInFortCardsZone() const override { return isInFortCardsZone; }
    void CreateVaultCard(const FortBuildingData& fortBuildingData) override;
    void RemoveVaultCard() override;
    void Destroy() override { GetObject().Destroy(); }

    IStatefulEvent<std::string>* GetPlaceholderValue(NotificationTypePlaceholder placeholder) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// Keeps the garrison out from under the bar along the top of the screen.
    void KeepGarrisonInView();

    float alphaChangeSpeed = 2;
    float topClearance = 0;  ///< From the top of the screen, in the interface's units.
    Handle<RectTransform> vaultButtonContainer;
    Handle<FortBuildingButton> vaultButtonTemplate;
    Handle<CanvasGroup> myCanvasGroup;
    Handle<CanvasGroup> vaultCardCanvasGroup;
    Handle<HudBarrackSlotSet> barracksSlots;
    Handle<SceneObject> tapToMoveIndicator;
    Handle<SceneObject> unselectedIndicatorsConainer;
    Handle<SceneObject> upgradeAvailableIndicator;

    StatefulEventInt<std::string> buildingInstanceId;
    bool isInFortCardsZone = false;
    Vector2 garrisonRest;  ///< Its place over the building, where there is room for it.
    Handle<FortBuildingButton> vaultButtonInstance;
};

}  // namespace Vorlen::UI
