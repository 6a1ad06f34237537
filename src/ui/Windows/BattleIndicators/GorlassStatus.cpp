/*
 * Feeds a health bar from one unit and decides whether the bar is seen. Init ties it to the unit
 * and to the marker that stands for its place; after that, visibility is checked at each health
 * change and in each update, because the camera can move while the health stays the same.
 */
#include "ui/Windows/BattleIndicators/GorlassStatus.h"

#include "core/Interfaces/IBattleUnit.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Services.h"
#include "engine/render/Screen.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(GorlassStatus);

void GorlassStatus::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("healthbar", healthbar);
    fields.Add("hideFullHealth", hideFullHealth);
    fields.Required("visibilitySwitcher", visibilitySwitcher);
}

void GorlassStatus::Init(IBattleUnit& gorlassUnit, SceneObject* hudMarker) {
    gorlassHudMarker = hudMarker;
    // Another Init must drop the former unit, or both would write to the bar.
    toHealth.Cancel();
    toHealth = gorlassUnit.HealthPercent().OnValueChanged.Add(this, &GorlassStatus::ShowHealth);
    ShowHealth(gorlassUnit.HealthPercent().Value());
}

void GorlassStatus::ShowHealth(int percent) {
    healthPercent = percent;
    healthbar->SetValue(percent * 0.01f);
    UpdateVisibility();
}

void GorlassStatus::UpdateVisibility() {
    // The percent is empty until Init, and testing that first guards the dereference. A health of
    // 0 is still a value, so it does not hide the bar.
    visibilitySwitcher->SetActive(healthPercent && !IsGorlassInView() && (!hideFullHealth || *healthPercent < 100));
}

bool GorlassStatus::IsGorlassInView() const {
    // A missing marker counts as out of view, so the bar can show.
    if (!gorlassHudMarker) return false;
    const float x = Services::CameraController().WorldToScreenPoint(gorlassHudMarker->Position()).x;
    // Only the horizontal place counts, both edges included.
    return x >= 0 && x <= Screen::Size().x;
}

}  // namespace Vorlen::UI
