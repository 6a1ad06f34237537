/*
 * Opens the fort's editor, its building lists and the windows of single buildings. Two of the
 * methods answer questions instead of opening anything: they fetch a window through `WarmUp`,
 * which may give null, and ask it directly.
 */
#include "core/Interfaces/IFortManager.h"
#include "core/Interfaces/IUIManager.h"
#include "core/Services.h"
#include "ui/UI/MetaUI.h"
#include "ui/Windows/Fort/BuildingInfoWindow.h"
#include "ui/Windows/Fort/DuplicatesProduction.h"
#include "ui/Windows/Fort/FortBuildings.h"
#include "ui/Windows/Fort/FortHud.h"
#include "ui/Windows/Fort/SelectBarrackUnits.h"

namespace Vorlen::UI {

IPromise<> MetaUI::ShowFortEditor() {
    HideUnitPreviewStage();
    // The stack is emptied before the HUD goes in, so no earlier window is left beneath the
    // editor. The returned promise is that of showing the HUD, not of leaving the editor.
    return Services::UIManager().ClearStack().StackingShow<FortHud>(FortHud::InitData(&Services::FortManager()));
}

void MetaUI::ShowFortShop() {
    Services::UIManager().StackingShow<FortBuildings>(FortBuildings::Mode::Shop);
}

void MetaUI::ShowFortVault() {
    Services::UIManager().StackingShow<FortBuildings>(FortBuildings::Mode::Vault);
}

void MetaUI::ShowUpgradeBuildingWindow(const FortBuildingData& fortBuildingData) {
    Services::UIManager().StackingShow<BuildingInfoWindow>(fortBuildingData);
}

IPromise<std::vector<LinkToUnit>> MetaUI::ShowSelectBarrackUnitsWindow(const FortBuildingData& barrackBuildingData) {
    // The selection exists only after the window is shown, so the caller gets this promise at once
    // and it is resolved later, by way of two handlers: window shown, then units selected.
    const auto result = Deferred<std::vector<LinkToUnit>>::GetFromPool();
    const auto passOn = [result](const std::vector<LinkToUnit>& units) { result.Resolve(units); };
    Services::UIManager()
        .StackingShow<SelectBarrackUnits>(barrackBuildingData)
        .Done(this, [this, passOn](SelectBarrackUnits* window) { window->SelectionResult().Done(this, passOn); });
    return result;
}

void MetaUI::ShowDuplicatesProductionWindow() {
    Services::UIManager().StackingShow<DuplicatesProduction>();
}

IFortObjectHud* MetaUI::CreateFortObjectHud() {
    FortHud* fortHud = Services::UIManager().WarmUp<FortHud>();
    return fortHud ? fortHud->CreateFortObjectHud() : nullptr;
}

bool MetaUI::IsPointInFortCardsZone(Vector2 screenPosition) {
    const FortBuildings* cards = Services::UIManager().WarmUp<FortBuildings>();
    // The `Shown` test matters because `WarmUp` can return a window that is not on screen, whose
    // card area must not catch the point.
    return cards && cards->Shown() && cards->IsPointInFortCardsZone(screenPosition);
}

}  // namespace Vorlen::UI
