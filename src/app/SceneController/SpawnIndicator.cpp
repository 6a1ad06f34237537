/*
 * Switches and scales the parts of the spawn marker. SetVisible picks the parts by whether
 * spawning is possible, while the other two methods place the marker and size its effect area.
 */
#include "app/SceneController/SpawnIndicator.h"

namespace Vorlen::App {

VORLEN_COMPONENT(SpawnIndicator);

void SpawnIndicator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("spawnAvailableIcon", spawnAvailableIcon);
    // The one reference here that the methods check for null before use.
    fields.Add("effectRadiusTransform", effectRadiusTransform);
    fields.Required("spawnUnavailableIcon", spawnUnavailableIcon);
    fields.Required("availableGlow", availableGlow);
    fields.Required("unavailableGlow", unavailableGlow);
}

void SpawnIndicator::SetVisible(bool isVisible, std::optional<bool> spawnAvailable) {
    // An empty spawnAvailable equals neither true nor false, so SetVisible(true) alone shows no
    // icon, just the effect radius.
    const bool available = isVisible && spawnAvailable == true;
    const bool unavailable = isVisible && spawnAvailable == false;
    spawnAvailableIcon->SetActive(available);
    availableGlow->SetActive(available);
    spawnUnavailableIcon->SetActive(unavailable);
    unavailableGlow->SetActive(unavailable);
    if (effectRadiusTransform) effectRadiusTransform->SetActive(isVisible);
}

void SpawnIndicator::SetPositionAndSize(Vector3 position, float markerScale) {
    GetObject().SetPosition(position);
    // Clamped per axis: a markerScale of 0.5 gives (1, 1, 1), and 2.5 gives (2.5, 1, 2.5).
    GetObject().SetLocalScale(glm::max(Vector3(1), Vector3(markerScale, 1, markerScale)));
}

void SpawnIndicator::SetEffectRadius(float effectScale) {
    availableGlow->SetActive(effectScale > 0);
    unavailableGlow->SetActive(effectScale > 0);
    if (effectRadiusTransform) effectRadiusTransform->SetLocalScale(Vector3(effectScale));
}

}  // namespace Vorlen::App
