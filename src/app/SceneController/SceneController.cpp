/*
 * Connects an open scene to the rest of the program. Once the bundles are ready it forwards hits
 * on the environment as ground points, and Init prepares either the camera bounds or the battle
 * markers, depending on the mode. References set in the scene may be absent, which is logged where
 * they are needed, and the work is then skipped or done with the controller's own object. The
 * markers exist only after Init for a battle, and the methods that move or hide them rely on that.
 */
#include "app/SceneController/SceneController.h"

#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Interfaces/ICameraController.h"
#include "core/Interfaces/IFortManager.h"
#include "core/Services.h"
#include "engine/scene/Template.h"

namespace Vorlen::App {

VORLEN_COMPONENT(SceneController);

namespace {

/// Logs a reference that the scene leaves out.
template <class T>
bool IsSet(const Handle<T>& reference, std::string_view name) {
    if (!reference) Log::Error("SceneController.{0} is null", name);
    return static_cast<bool>(reference);
}

// A null parent leaves the clone outside the controller's object. A missing template throws, which
// ends Init halfway.
template <class T>
T* MakeMarker(std::string_view path, SceneObject* parent) {
    const auto marker = Resources::Load<Template>(path);
    if (!marker) throw std::runtime_error(Format("There is no template '{0}'", path));
    return marker->Root().Clone(parent)->GetComponent<T>();
}

}  // namespace

// Lists just the references that the scene supplies; the markers are left out because
// InitBattleMarkers makes them.
void SceneController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("sceneRoot", sceneRoot);
    fields.Add("cameraStartPoint", cameraStartPoint);
    fields.Add("unitsParent", unitsParent);
    fields.Add("environmentHitHandler", environmentHitHandler);
    fields.Add("buildingDeployZone", buildingDeployZone);
    fields.Add("fortManagerCameraBounds", fortManagerCameraBounds);
}

void SceneController::OnStart() {
    auto& ready = Services::BundlesManager().ReadyState();
    // Subscribed before the current value is handled, since OnBundlesReady cancels this very
    // subscription when the value is already true.
    untilBundlesReady = ready.OnValueChanged.Add(this, &SceneController::OnBundlesReady);
    OnBundlesReady(ready.Value());
}

void SceneController::OnBundlesReady(bool ready) {
    if (!ready) return;
    // Without this, a second change to true would subscribe to OnHit again and report each tap
    // twice.
    untilBundlesReady.Cancel();
    if (!IsSet(environmentHitHandler, "environmentHitHandler")) return;
    environmentHitHandler->OnHit.Add(this, [this](const RaycastHit& hit) { OnEnvironmentClick.Raise(hit.point); });
}

void SceneController::Init(GameMode sceneGameMode) {
    Services::CameraController().Reset();
    if (sceneGameMode == GameMode::Battle) {
        InitBattleMarkers();
    } else {
        Services::CameraController().SetBounds(fortManagerCameraBounds);
    }
}

void SceneController::InitBattleMarkers() {
    spawnIndicator = MakeMarker<SpawnIndicator>("Hud3D/SpawnPointIndicator", &GetObject());
    spawnIndicator->SetVisible(false);
    spawnZoneIndicator = MakeMarker<SpawnZoneIndicator>("Hud3D/SpawnZoneIndicator", &GetObject());
    // Set in world space, so that the parent's rotation doesn't carry over to the zone.
    spawnZoneIndicator->GetObject().SetWorldRotation({});
    spawnZoneIndicator->SetVisible(false);
    tapSpawnFailIndicator = MakeMarker<ParticleSystem>("Hud3D/TapSpawnFailIndicator", nullptr);

    auto& finished = Services::BattleTracker().BattleFinished();
    untilBattleFinished = finished.OnValueChanged.Add(this, &SceneController::OnBattleFinished);
    // The battle may already be over, in which case the markers are hidden at once; they must
    // therefore exist before this call.
    OnBattleFinished(finished.Value());
}

void SceneController::OnBattleFinished(bool finished) {
    if (!finished) return;
    untilBattleFinished.Cancel();
    HideSpawnIndicator();
}

SceneObject* SceneController::GetUnitsParent() {
    return IsSet(unitsParent, "unitsParent") ? unitsParent.Get() : &GetObject();
}

Vector3 SceneController::GetCameraStartPoint() {
    // Without a start point the camera goes to the controller's own position.
    return (IsSet(cameraStartPoint, "cameraStartPoint") ? *cameraStartPoint : GetObject()).Position();
}

Vector3 SceneController::GetGroundPoint(Vector2 screenPosition) {
    return Services::CameraController().ScreenToGroundPosition(screenPosition);
}

void SceneController::ShowSpawnIndicatorWorldPos(Vector3 worldPosition, float markerScale, float effectScale,
                                                 bool isGroundPositionValidForSpawn) {
    spawnIndicator->SetVisible(true, isGroundPositionValidForSpawn);
    spawnIndicator->SetPositionAndSize(worldPosition, markerScale);
    spawnIndicator->SetEffectRadius(effectScale);
    // Showing the spawn marker also lights up the zone, and HideSpawnIndicator undoes both.
    SetSpawnZoneVisible(true);
}

void SceneController::ShowSpawnTapFailIndicator(Vector3 worldPosition) {
    tapSpawnFailIndicator->GetObject().SetPosition(worldPosition);
    tapSpawnFailIndicator->Play();
}

void SceneController::HideSpawnIndicator() {
    SetSpawnZoneVisible(false);
    spawnIndicator->SetVisible(false);
}

void SceneController::SetSpawnZoneVisible(bool isVisible) {
    spawnZoneIndicator->SetVisible(isVisible);
}

void SceneController::SetBuildZoneVisible(bool buildZoneVisible) {
    if (!IsSet(buildingDeployZone, "buildingDeployZone")) return;
    buildingDeployZone->SetActive(buildZoneVisible);
    const Rect zone = Services::FortManager().GetBuildZone();
    // The zone is a flat rectangle whose y is the world's z. One centred on (4, 6), 10 wide and 8
    // high, gives position (4, own y, 6) and scale (10, 1, 8).
    buildingDeployZone->SetPosition({zone.Center().x, buildingDeployZone->Position().y, zone.Center().y});
    buildingDeployZone->SetLocalScale({zone.width, 1, zone.height});
}

void SceneController::SetShown(bool shown) {
    if (IsSet(sceneRoot, "sceneRoot")) sceneRoot->SetActive(shown);
    if (IsSet(unitsParent, "unitsParent")) unitsParent->SetActive(shown);
}

void SceneController::Die() {
    // An absent reference is passed over without a log entry here, unlike in SetShown.
    if (sceneRoot) sceneRoot->Destroy();
    if (unitsParent) unitsParent->Destroy();
}

}  // namespace Vorlen::App
