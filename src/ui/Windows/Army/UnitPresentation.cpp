/*
 * Presents one unit in two stages. OnShowing sets the title and the info and starts Present, which
 * places the unit on the preview stage, plays its level-up effect and fades the other elements in
 * after a delay. OnHiding clears the slot, settles the queue of pending presentations, runs the
 * caller's callback and gives up the stage.
 */
#include "ui/Windows/Army/UnitPresentation.h"

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IProfileUnits.h"
#include "core/Interfaces/IUnitPreviewStage.h"
#include "engine/base/Time.h"
#include "ui/Helpers/Localized.h"
#include "ui/Windows/Army/UnitInfoPanelDesc.h"
#include "ui/Windows/Portraits/UnitFacts.h"

namespace Vorlen::UI {

VORLEN_WINDOW(UnitPresentation, .modes = {GameMode::Common}, .visibility = Hud);

void UnitPresentation::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("backButton", backButton);
    fields.Required("unitInfo", unitInfo);
    fields.Required("elementsGroup", elementsGroup);
    fields.Add("fadeInTime", fadeInTime);
    fields.Add("showElementsDelay", showElementsDelay);
    fields.Required("unitNameText", unitNameText);
    fields.Required("titleText", titleText);
    previewDrag.Describe(fields);
}

void UnitPresentation::OnLoad() {
    backButton->OnClick.Add(this, &UnitPresentation::StackingHide);
    previewDrag.Follow(*this, unitSlot);
}

void UnitPresentation::OnShowing() {
    titleText->SetText(Localized("#unit_unlocked", UnitFacts::Name(initData.unit)));
    unitInfo->SetupContent(initData.unit, true, std::nullopt);
    StartRoutine(Present());
}

void UnitPresentation::OnHiding() {
    // The slot is empty until Present has fetched it from the stage.
    if (unitSlot) unitSlot->RemoveUnit();
    // A promotion is presented without being queued, and must not use up the turn of a unit that is.
    IProfileUnits& owned = Services::ProfileManager().Units();
    if (owned.TryGetPendingUnitPresentation() == initData.unit) owned.FinishUnitPresentation();
    // Comes after the finish above, so that the unit just seen is no longer the pending one when
    // the next is looked for.
    Services::MetaUI().TryShowPendingUnitPresentation();
    if (initData.onPresentationFinish) initData.onPresentationFinish();
    Services::MetaUI().HideUnitPreviewStage();
}

Routine UnitPresentation::Present() {
    unitSlot = &Services::MetaUI().ShowUnitPreviewStage().UnitSlot();
    elementsGroup->SetAlpha(0);
    // Zero alpha only hides the group, so input is switched off as well. It returns when the fade
    // begins, not when it ends.
    elementsGroup->SetInteractable(false);
    unitNameText->SetText(UnitFacts::Name(initData.unit));
    unitSlot->SetState(false, UnitState(initData.unit, 0, 0));
    unitSlot->PlayLevelUp();
    co_await WaitSeconds(showElementsDelay);

    elementsGroup->SetInteractable(true);
    // Counting starts with one frame already elapsed, so the first step is visible. With a fade of
    // 0.5 s and frames of 0.125 s the alpha goes 0.25, 0.5, 0.75, and the line after the loop sets
    // the exact 1. A fade time of zero skips the loop and with it the division.
    for (double elapsed = Time::Delta(); elapsed < fadeInTime; elapsed += Time::Delta()) {
        elementsGroup->SetAlpha(static_cast<float>(elapsed / fadeInTime));
        co_await NextFrame();
    }
    elementsGroup->SetAlpha(1);
}

}  // namespace Vorlen::UI
