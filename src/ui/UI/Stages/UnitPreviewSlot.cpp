/*
 * Keeps one unit's model on a stage in step with the unit's state. `SetState` works out which
 * model the state calls for, removes the old one if it differs, clones the new one and, in battle
 * preparation, turns it to its default rotation. The link in `currentUnit` decides whether the
 * model can stay, while `currentUnitInstance` is the clone itself and may vanish between frames.
 */
#include "ui/UI/Stages/UnitPreviewSlot.h"

#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "data/SharedData/Config/Unit.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "ui/UI/Stages/Nlerp.h"
#include "ui/UI/Stages/UnitViewMeta.h"

namespace Vorlen::UI {

namespace {

/// Nothing for an empty state, and for a unit that the content lacks.
std::optional<LinkToUnitTemplate> ModelOf(const UnitState& state) {
    const auto unit = state.HasValue() ? Services::BundlesManager().GetByLink<Unit>(state.linkToUnit) : nullptr;
    if (!unit) return std::nullopt;
    const Unit::TemplateLinks links = unit->GetTemplateLinks(state.level);
    // The model can depend on the unit's level. The meta model is preferred, and the battle model
    // stands in for it, with a warning.
    if (links.templateLinkMeta.HasValue()) return links.templateLinkMeta;
    Log::Warning("Unit {0} has no meta model link set", state.linkToUnit.LinkedObjectId());
    return links.templateLinkBattle;
}

}  // namespace

VORLEN_COMPONENT(UnitPreviewSlot);

void UnitPreviewSlot::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("cameraFocusPoint", cameraFocusPoint);
    fields.Add("emptySlotEffect", emptySlotEffect);
    fields.Required("buttonMarker", buttonMarker);
    fields.Required("unitHolder", unitHolder);
    fields.Add("autoRotationSpeed", autoRotationSpeed);
    fields.Add("previewMode", previewMode);
}

void UnitPreviewSlot::SetState(bool isLocked, const UnitState& unitState) {
    // Stops an earlier turn before the model can be replaced, so that it does not go on alongside
    // the one started below.
    rotateToDefaultRoutine.Stop();
    // The effect marks a slot that is free to fill, so a locked one does not show it. A unit whose
    // model cannot be found still counts as filling the slot.
    if (emptySlotEffect) emptySlotEffect->SetActive(!isLocked && !unitState.HasValue());

    const auto model = ModelOf(unitState);
    // A change of level that leads to the same model keeps the clone. Going from model A to B
    // clears `currentUnit` here, which makes B count as new below.
    if (model != currentUnit) RemoveUnit();
    if (!model) return;

    const bool isNew = !currentUnit;
    if (isNew) SetUnit(*model);
    // A new model takes its default rotation at once, while one that stayed turns back gradually
    // from wherever it was rotated. In other modes the model keeps its rotation.
    if (previewMode == PreviewMode::BattlePrepare) rotateToDefaultRoutine = StartRoutine(RotateToDefault(isNew));
}

void UnitPreviewSlot::Rotate(float angle) {
    if (currentUnitInstance)
        currentUnitInstance->SetLocalRotation(currentUnitInstance->LocalRotation() * Rotation::Yaw(angle));
}

void UnitPreviewSlot::PlayLevelUp() {
    auto* view = currentUnitInstance ? currentUnitInstance->GetComponent<UnitViewMeta>() : nullptr;
    if (!view) return;
    view->PlayPresentation();
    view->PlayDeployParticles();
}

void UnitPreviewSlot::RemoveUnit() {
    // Forgetting the link makes the next `SetState` load the model again, even if it is the same
    // one.
    currentUnit.reset();
    if (currentUnitInstance) currentUnitInstance->DestroyNow();
}

void UnitPreviewSlot::SetShown(bool shown) {
    unitHolder->SetActive(shown);
    // Only the renderer is switched off, not the slot's object, so this component stays active.
    if (auto* pedestal = GetComponent<MeshRenderer>()) pedestal->SetEnabled(shown);
}

void UnitPreviewSlot::SetUnit(const LinkToUnitTemplate& model) {
    const SceneObject* original = Services::BundlesManager().GetByLink<SceneObject>(model);
    // Leaves `currentUnit` empty when the model cannot be loaded, so the next `SetState` tries
    // again.
    if (!original) return;
    currentUnit = model;
    currentUnitInstance = original->Clone(unitHolder.Get());
    currentUnitInstance->SetLocalPosition(Vector3(0));

    auto* view = currentUnitInstance->GetComponent<UnitViewMeta>();
    unitDefaultRotation = view ? view->DefaultRotationOnStage() : 0;
    // Without the component the model still stands in the slot, but with its own rotation and
    // scale and a default rotation of 0.
    if (!view) return Log::Warning("Unit {0} doesn't have MetaUnitAnimator component!", GetObject().Name());

    Rotate(unitDefaultRotation);
    // Each mode has its own scale from the model, and a mode other than these two leaves it at 1.
    const float scale = previewMode == PreviewMode::BattlePrepare ? view->ScaleOnStageTeam()
                        : previewMode == PreviewMode::Armory      ? view->ScaleOnStagePersonal()
                                                                  : 1;
    currentUnitInstance->SetLocalScale(Vector3(scale));
    if (previewMode == PreviewMode::Armory) view->PlayPresentation();
}

Routine UnitPreviewSlot::RotateToDefault(bool immediate) {
    if (!currentUnitInstance) co_return;
    const Quaternion from = currentUnitInstance->LocalRotation();
    const Quaternion target = Rotation::Yaw(unitDefaultRotation);
    // The time follows from the angle: 125 degrees at a speed of 250 take half a second. An
    // immediate turn, or a speed of zero or less, gives 0, so the loop below is skipped and its
    // division by `duration` never happens.
    const double duration = immediate || autoRotationSpeed <= 0 ? 0 : Rotation::Angle(from, target) / autoRotationSpeed;

    for (const double start = Time::Scaled(); Time::Scaled() < start + duration;) {
        const auto share = static_cast<float>((Time::Scaled() - start) / duration);
        currentUnitInstance->SetLocalRotation(Nlerp(from, target, share));
        co_await NextFrame();
        // The model may have been removed during the wait, so it is checked again before the next
        // use.
        if (!currentUnitInstance) co_return;
    }
    // The last frame in the loop usually falls short of the full share, so the exact target is set
    // at the end.
    currentUnitInstance->SetLocalRotation(target);
}

}  // namespace Vorlen::UI
