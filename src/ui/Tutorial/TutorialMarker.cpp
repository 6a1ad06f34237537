/*
 * Registers scene objects as tutorial markers and passes presses on to whatever control they
 * carry. The plain marker can be pressed but not charged. The tooltip variant stores a step id and
 * a callback when charged, shows its tooltip, and runs the callback on a click or the back key
 * until it is discharged.
 */
#include "ui/Tutorial/TutorialMarker.h"

#include "core/Interfaces/ITutorialButton.h"
#include "core/Interfaces/ITutorialController.h"
#include "core/Services.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(TutorialMarker);
VORLEN_COMPONENT(TutorialMarkerWithTooltip);

void TutorialMarker::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("markerId", markerId);
    fields.Add("spriteForHighlightShape", spriteForHighlightShape);
    fields.Add("overrideButton", overrideButton);
    fields.Add("simulateTapOnEscape", simulateTapOnEscape);
}

void TutorialMarker::OnCreate() {
    // In test battle mode the marker removes itself instead of registering.
    if (Services::TestBattleMode()) return Destroy();
    Services::TutorialController().Register(*this);
}

ButtonDraggable* TutorialMarker::FindDraggable() const {
    // The assigned button wins over one on the same object; null if there is neither.
    return overrideButton ? overrideButton.Get() : GetComponent<ButtonDraggable>();
}

// Tries the object's own tutorial button, then a draggable one, then a plain button, and stops at
// the first it finds. With none of them the tap has no effect.
void TutorialMarker::TapTransform() {
    if (IsDestroyed()) return;
    if (auto* own = GetComponent<ITutorialButton>()) return own->TutorialButtonPressed();
    if (ButtonDraggable* draggable = FindDraggable()) return draggable->ImitateClick();
    if (auto* button = GetComponent<Button>()) button->OnClick.Raise();
}

void TutorialMarker::RedirectEvent(PointerEventType eventType, const PointerEventData& eventData) {
    if (ButtonDraggable* draggable = FindDraggable()) draggable->ImitateEvent(eventType, eventData);
}

// There is no tooltip to arm, so the callback is dropped. That is an error just for steps that
// depend on a tooltip, as the flag tells.
void TutorialMarker::Charge(const std::string& stepId, std::function<void(ITutorialMarker&)>,
                            bool showErrorIfNoTooltip) {
    if (!showErrorIfNoTooltip) return;
    Log::Error("marker {0} has no tooltip to show for tutorial step {1}", GetObject().Name(), stepId);
}

void TutorialMarkerWithTooltip::Describe(Fields& fields) {
    TutorialMarker::Describe(fields);
    fields.Required("clickInterruptor", clickInterruptor);
    fields.Required("tooltipPivot", tooltipPivot);
}

void TutorialMarkerWithTooltip::OnCreate() {
    TutorialMarker::OnCreate();
    clickInterruptor->OnClick.Add(this, &TutorialMarkerWithTooltip::ReportClick);
    // Hidden until a step charges the marker.
    tooltipPivot->SetActive(false);
}

void TutorialMarkerWithTooltip::OnUpdate() {
    // The key counts as a click on the control; while the marker is not charged, ReportClick does
    // nothing.
    if (simulateTapOnEscape && Input::Current().WasPressed(Key::Back)) ReportClick();
}

// A second charge replaces the first, step id and callback alike. The flag is not needed, since
// this marker has a tooltip.
void TutorialMarkerWithTooltip::Charge(const std::string& stepId, std::function<void(ITutorialMarker&)> onClick, bool) {
    chargedForStepId = stepId;
    onClickEvent = std::move(onClick);
    tooltipPivot->SetActive(true);
}

// Can be repeated without harm: it just clears the charge and hides the tooltip again.
void TutorialMarkerWithTooltip::Discharge() {
    chargedForStepId.reset();
    onClickEvent = nullptr;
    tooltipPivot->SetActive(false);
}

void TutorialMarkerWithTooltip::ReportClick() {
    // A copy, since the click discharges the marker.
    if (const auto onClick = onClickEvent) onClick(*this);
}

}  // namespace Vorlen::UI
