/*
 * Declares the controller that a scene's object carries and that callers reach through
 * ISceneController. Its state comes in two parts: references filled in from the scene, and battle
 * markers made at run time by Init.
 */
#pragma once

#include "app/SceneController/ShortHitHandler.h"
#include "app/SceneController/SpawnIndicator.h"
#include "app/SceneController/SpawnZoneIndicator.h"
#include "core/Interfaces/ISceneController.h"
#include "engine/base/Bounds.h"
#include "engine/render/ParticleSystem.h"

namespace Vorlen::App {

/// A fort's or a battlefield's side of the program: where the camera and the units go, the markers on the ground, and
/// taps on it.
class SceneController final : public Component, public ISceneController {
public:
    void Describe(Fields& fields) override;

    void Init(GameMode sceneGameMode) override;
    SceneObject* GetUnitsParent() override;
    Vector3 GetCameraStartPoint() override;
    Vector3 GetGroundPoint(Vector2 screenPosition) override;
    void ShowSpawnIndicatorWorldPos(Vector3 worldPosition, float markerScale, float effectScale,
                                    bool isGroundPositionValidForSpawn) override;
    void ShowSpawnTapFailIndicator(Vector3 worldPosition) override;
    void HideSpawnIndicator() override;
    void SetBuildZoneVisible(bool buildZoneVisible) override;
    void SetSpawnZoneVisible(bool isVisible) override;
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    void Die() override;

private:
    void OnStart() override;

    void OnBundlesReady(bool ready);
    void InitBattleMarkers();
    void OnBattleFinished(bool finished);
    void SetShown(bool shown);

    // May be null when the scene leaves it out, so it is checked before each use.
    Handle<SceneObject> sceneRoot;
    Handle<SceneObject> cameraStartPoint;
    Handle<SceneObject> unitsParent;
    Handle<ShortHitHandler> environmentHitHandler;
    Handle<SceneObject> buildingDeployZone;
    // Applied by Init only for modes other than Battle.
    Bounds fortManagerCameraBounds;

    // The three markers are null until Init has run for a battle, and are used without a check.
    Handle<SpawnIndicator> spawnIndicator;
    Handle<SpawnZoneIndicator> spawnZoneIndicator;
    Handle<ParticleSystem> tapSpawnFailIndicator;
    // Each of the two is cancelled by its own handler at the first true value, so the work behind
    // it happens once.
    Subscription untilBundlesReady;
    Subscription untilBattleFinished;
};

}  // namespace Vorlen::App
