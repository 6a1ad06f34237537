#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Cm/Vector3Cm.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/VectorInt.h"
#include "engine/scene/Component.h"

namespace Vorlen::Battle {
class UnitShell;
}

namespace Vorlen::Presentation {

class DeathPlayer;
class VFXStatusEffectsHandler;

/// The picture of one unit or building, on a child of its shell. It follows the shell and never changes it, and tells
/// the rest of its template what to show. Without a shell, as in the fort, it does nothing.
class UnitViewBattle final : public Component {
public:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    Event<UnitViewBattle*> OnSpawn;
    Event<UnitViewBattle*> OnDeath;
    Event<UnitViewBattle*, std::string> OnBaseAttack;  ///< With the animation's trigger.
    Event<UnitViewBattle*> OnRun;
    Event<UnitViewBattle*> OnStop;
    Event<UnitViewBattle*> OnIdle;
    Event<UnitViewBattle*> OnJetpackJump;
    Event<UnitViewBattle*> OnStunned;
    Event<UnitViewBattle*> OnUnstunned;
    Event<UnitViewBattle*> OnCoverUse;
    Event<UnitViewBattle*> OnPresentationStarted;
    Event<UnitViewBattle*> OnPresentationEnded;

    void Describe(Fields& fields) override;

    Battle::UnitShell& Shell() const;
    Vector3 Position() const { return GetObject().Position(); }
    Quaternion WorldRotation() const { return GetObject().WorldRotation(); }
    Pose GetMuzzlePoint() const;
    Vector3 GetShieldPosition() const;
    Quaternion GetShieldRotation() const;

    /// Turns the aiming part at once, or the whole view when there is none.
    void RotateForAttack(Quaternion rotation);
    /// Turns the whole view, at its own pace.
    void RotateBody(Quaternion rotation) { goalRotation = rotation; }
    /// The same, along an offset in cells unless that is zero.
    void RotateBodyAlong(Vector3Int offset);

    void SetBaseAttack(const std::string& animTrigger) { OnBaseAttack.Raise(this, animTrigger); }
    void SetIdle() { OnIdle.Raise(this); }
    /// These two announce a change only.
    void SetStopped(bool isStopped);
    void SetShowPresentation(bool show);
    void SetStun(bool isStunned);
    void JetpackJumpSuccess() { OnJetpackJump.Raise(this); }
    void JetpackJumpFinished();

    void AddVFX(int id, const LinkToVFXEffect& vfxLink);
    void RemoveVFX(int id);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void CreateViews();
    void SetUp(Vector3Cm viewOffset);
    void SetUpAggroIndicator();
    void ShowHudOnceReady(bool hudReady);
    void AddOutbuildings();
    void ApplyFaction(Factions side);
    void UseCover(Vector3Int cell, Quaternion rotation);
    void ShowGameOver(Factions winningFaction);
    void Die();

    Handle<SceneObject> transformToRotateOnAttack;
    Handle<SceneObject> muzzlePoint;
    Handle<SceneObject> shieldPoint;
    Handle<SceneObject> hudMarker;
    Handle<SceneObject> aggroIndicator;
    float rotateSpeed = 45;                         ///< Degrees a second.
    float returnToInitialAttackRotationSpeed = 45;  ///< Of the aiming part, while the unit moves.

    Handle<Battle::UnitShell> unitShell;
    VFXStatusEffectsHandler* vfxHandler = nullptr;
    DeathPlayer* deathPlayer = nullptr;
    Subscription waitForHud;
    Quaternion currentRotation;
    Quaternion goalRotation;
    Quaternion initialAttackTransformRotation;
    std::optional<bool> isStoppedCached;
    std::optional<bool> isShowingPresentationCached;
    bool initializedDiscrete = false;
    Factions faction{};
};

}  // namespace Vorlen::Presentation
