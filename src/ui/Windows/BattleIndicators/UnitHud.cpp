/*
 * Keeps a health bar over a unit on the screen. Init binds it to a unit and a marker, colours and
 * sizes it, and switches it on; OnLateUpdate then carries it along with the marker. Death or the
 * loss of the marker leads to Release, which drops all ties to the unit and switches the object
 * off. Init adds its subscriptions to toUnit without clearing it, so a bar has to be released
 * before it gets another unit.
 */
#include "ui/Windows/BattleIndicators/UnitHud.h"

#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUnit.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Services.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(UnitHud);

void UnitHud::SizeThreshold::Describe(Fields& fields) {
    fields.Required("minHp", minHp);
    fields.Required("maxHp", maxHp);
    fields.Required("height", height);
}

void UnitHud::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("healthBar", healthBar);
    fields.Required("transparencyController", transparencyController);
    fields.Required("barFillArea", barFillArea);
    fields.Add("allyColor", allyColor);
    fields.Add("enemyColor", enemyColor);
    fields.Add("barSizeThresholds", barSizeThresholds);
    fields.Add("hideOnFullHp", hideOnFullHp);
    fields.Add("minWidth", minWidth);
    fields.Add("maxWidth", maxWidth);
    fields.Add("widthMultiplier", widthMultiplier);
    fields.Add("heightMultiplier", heightMultiplier);
}

void UnitHud::Init(IBattleUnit& unit, SceneObject* marker) {
    unitHudMarker = marker;
    unitName = unit.GetName();
    // Colours go by the viewer's side, so the same unit can be an ally to one viewer and an enemy
    // to another.
    barFillArea->SetColor(unit.Faction() == Services::BattleTracker().ViewerSide() ? allyColor : enemyColor);
    toUnit += unit.HealthPercent().OnValueChanged.Add(this, &UnitHud::ShowHealth);
    toUnit += unit.AliveState().OnValueChanged.Add(this, [this](bool alive) {
        if (!alive) Release();
    });
    ShowHealth(unit.HealthPercent().Value());
    SetSizeFor(unit.HealthMax().Value());
    GetObject().SetActive(true);
}

void UnitHud::SetSizeFor(int maxHealth) {
    // The first band that holds the maximum health wins, its lower bound included and its upper
    // one not. If none does, the size stays as it was.
    for (const auto& [minHp, maxHp, height] : barSizeThresholds) {
        if (maxHealth < minHp || maxHealth >= maxHp) continue;
        // In a band from 100 to 300, a maximum of 200 lies halfway, so widths of 40 and 80 give
        // 60. The width starts again from minWidth in each band, and the height tells the bands
        // apart.
        const float width = Lerp(minWidth, maxWidth, static_cast<float>(maxHealth - minHp) / (maxHp - minHp));
        return RectTransform::Of(*this).SetSize({width * widthMultiplier, height * heightMultiplier});
    }
}

void UnitHud::ShowHealth(int percent) {
    healthBar->SetValue(percent * 0.01f);
    // A full bar is hidden by its alpha and the object stays on, since switching it off is how
    // Release retires it.
    transparencyController->SetAlpha(hideOnFullHp && percent >= 100 ? 0 : 1);
}

void UnitHud::OnLateUpdate() {
    if (!unitHudMarker) {
        // The name was copied in Init, so the message does not need the unit.
        Log::Error("transform of unit {0} destroyed without OnDeath command", unitName);
        return Release();
    }
    const Vector2 screenPoint = Services::CameraController().WorldToScreenPoint(unitHudMarker->Position());
    // A local position is relative to the parent, so the screen point is first turned into the
    // parent's space.
    GetObject().SetLocalPosition(Vector3(RectTransform::Of(*GetObject().Parent()).ScreenToLocal(screenPoint), 0));
}

void UnitHud::Release() {
    toUnit.Cancel();
    unitHudMarker = {};
    unitName.clear();
    // Has to go with the emptied marker, which OnLateUpdate would otherwise report as an error.
    GetObject().SetActive(false);
}

}  // namespace Vorlen::UI
