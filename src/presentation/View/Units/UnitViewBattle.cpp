/*
 * Links a battle unit's shell to what is seen of it. OnCreate subscribes to the shell, whose
 * events then build the skill, perk and task views, ready this view for each life and end it.
 * Those views call in with stops, stuns and turns, which are passed on as events to listeners such
 * as the animator. Late updates turn the body gradually toward its goal and bring the attack part
 * back to rest.
 */
#include "presentation/View/Units/UnitViewBattle.h"

#include "battle/DiscreteBattle/Units/Perks/BasePerk.h"
#include "battle/DiscreteBattle/Units/Skills/BaseSkill.h"
#include "battle/DiscreteBattle/Units/UnitShell.h"
#include "core/Interfaces/IBattleTracker.h"
#include "core/Interfaces/IBattleUI.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "meta/Art/PickMaterialByFaction.h"
#include "meta/FortManager/HeadquartersOutbuildings.h"
#include "presentation/View/Perks/PerkViewBase.h"
#include "presentation/View/Skills/SkillViewBase.h"
#include "presentation/View/Units/DeathPlayer.h"
#include "presentation/View/Units/TaskViews.h"
#include "presentation/View/Units/VFXStatusEffectsHandler.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(UnitViewBattle);

namespace {

/// Gives each skill or perk, and each one nested in it, the view that it names.
template <class View, class Logic>
void AttachViews(const std::vector<Logic*>& roots, UnitViewBattle& unitView) {
    for (const Logic* root : roots) {
        for (const Logic* logic : root->template GetComponentsInChildren<Logic>(Inactive::Include)) {
            // Logic without a link gets no view, and neither does one whose link finds nothing.
            if (!logic->linkToView.HasValue()) continue;
            const View* original = Services::BundlesManager().GetByLink<View>(logic->linkToView);
            // The view is placed under its logic's object, which is how FindSkill reaches the
            // skill through the parents.
            if (original) Instantiate(*original, &logic->GetObject())->Init(unitView);
        }
    }
}

}  // namespace

void UnitViewBattle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("transformToRotateOnAttack", transformToRotateOnAttack);
    fields.Add("muzzlePoint", muzzlePoint);
    fields.Add("shieldPoint", shieldPoint);
    fields.Add("hudMarker", hudMarker);
    fields.Add("aggroIndicator", aggroIndicator);
    fields.Add("rotateSpeed", rotateSpeed);
    fields.Add("returnToInitialAttackRotationSpeed", returnToInitialAttackRotationSpeed);
}

void UnitViewBattle::OnCreate() {
    vfxHandler = GetComponent<VFXStatusEffectsHandler>();
    // Added where it is missing, so the other methods can use the handler unchecked.
    if (!vfxHandler) vfxHandler = GetObject().AddComponent<VFXStatusEffectsHandler>();
    deathPlayer = GetComponent<DeathPlayer>();
    // The rest pose has to be noted before an attack turns the part.
    if (transformToRotateOnAttack) initialAttackTransformRotation = transformToRotateOnAttack->LocalRotation();

    unitShell = GetComponentInParent<Battle::UnitShell>();
    // Without a shell, initializedDiscrete stays false, so OnLateUpdate does not take the missing
    // shell for one that is gone and destroy the view.
    if (!unitShell) return;
    unitShell->OnInit.Add(this, &UnitViewBattle::CreateViews);
    unitShell->OnSetUp.Add(this, &UnitViewBattle::SetUp);
    unitShell->OnDeath.Add(this, &UnitViewBattle::Die);
    unitShell->OnVFXRemoved.Add(this, &UnitViewBattle::RemoveVFX);
    unitShell->OnVFXAdded.Add(this, &UnitViewBattle::AddVFX);
    unitShell->OnCoverUsed.Add(this, &UnitViewBattle::UseCover);
    unitShell->OnFactionChanged.Add(this, &UnitViewBattle::ApplyFaction);
    unitShell->OnGameOver.Add(this, &UnitViewBattle::ShowGameOver);
}

// Adds a new set of views on each call, so it belongs to the shell's creation and not to each
// spawn.
void UnitViewBattle::CreateViews() {
    AttachViews<SkillViewBase>(unitShell->GetSkillObjects(), *this);
    AttachViews<PerkViewBase>(unitShell->GetPerkObjects(), *this);
    GetObject().AddComponent<TaskViewIdle>()->Init(*this, unitShell->TaskIdle());
    GetObject().AddComponent<TaskViewMove>()->Init(*this, unitShell->TaskMove());
    GetObject().AddComponent<TaskViewJump>()->Init(*this, unitShell->TaskJump());
    GetObject().AddComponent<TaskViewStun>()->Init(*this, unitShell->TaskStun());
}

void UnitViewBattle::SetUp(Vector3Cm viewOffset) {
    // Has to come first: it puts a dead view back under its shell, and the local position and
    // rotation set below are relative to that parent.
    if (deathPlayer) deathPlayer->Cancel();
    // Effects that reached the unit after its death would otherwise keep ids that this life hands out again.
    vfxHandler->RemoveAllVFX();
    GetObject().SetActive(true);
    GetObject().SetLocalRotation({});
    GetObject().SetLocalPosition(viewOffset.ToVector3());

    faction = unitShell->Faction();
    currentRotation = goalRotation = {};
    // An empty state equals neither true nor false, so the first stop or run of this life is
    // announced whatever the last life ended with.
    isStoppedCached.reset();
    isShowingPresentationCached.reset();
    OnSpawn.Raise(this);
    // Taken after OnSpawn, so that a rotation set by the shell or a listener is kept. With the
    // identity from above, the next late update would start turning from there.
    currentRotation = goalRotation = WorldRotation();

    ApplyFaction(faction);
    if (aggroIndicator) SetUpAggroIndicator();
    if (transformToRotateOnAttack) transformToRotateOnAttack->SetLocalRotation(initialAttackTransformRotation);

    IStatefulEvent<bool>& hudReady = Services::BattleUI().BattleHudReady();
    // If the HUD is ready, the call below shows it at once. If not, that call does nothing and
    // this subscription waits.
    if (!hudReady.Value()) waitForHud = hudReady.OnValueChanged.Add(this, &UnitViewBattle::ShowHudOnceReady);
    ShowHudOnceReady(hudReady.Value());

    if (unitShell->Stats().isHeadquarters) AddOutbuildings();
    initializedDiscrete = true;
}

void UnitViewBattle::SetUpAggroIndicator() {
    aggroIndicator->SetActive(false);
    // The shell drops this subscription at its next spawn.
    unitShell->AggroState().OnValueChanged.Add(this, [this](bool provoked) {
        // Switches on only: once provoked, the unit keeps its indicator until the next set-up.
        if (provoked) aggroIndicator->SetActive(true);
    });
}

void UnitViewBattle::ShowHudOnceReady(bool hudReady) {
    if (!hudReady) return;
    waitForHud.Cancel();
    Services::BattleUI().ShowHUDForUnit(*unitShell, hudMarker.Get());
}

void UnitViewBattle::AddOutbuildings() {
    const auto rating = Services::BattleTracker().TryGetPvpRating(faction);
    // Nothing is added for a side without a rating, or when an earlier life has already added the
    // outbuildings.
    if (!rating || GetComponent<Meta::HeadquartersOutbuildings>()) return;
    GetObject().AddComponent<Meta::HeadquartersOutbuildings>()->Init(*rating);
}

void UnitViewBattle::OnLateUpdate() {
    if (!initializedDiscrete) return;
    // Only a dead unit's view stands apart from its shell, and so can outlive it.
    if (!unitShell) return GetObject().Destroy();

    const auto seconds = static_cast<float>(Time::Delta());
    // The step is limited by the frame's length: a speed of 180 and a frame of 0.02 seconds allow
    // 3.6.
    currentRotation = Rotation::RotateTowards(currentRotation, goalRotation, rotateSpeed * seconds);
    GetObject().SetWorldRotation(currentRotation);
    // The part returns to rest only in a unit known to be running. A stopped one keeps its aim,
    // and so does one whose state is empty after a set-up or a stun.
    if (transformToRotateOnAttack && isStoppedCached == false) {
        transformToRotateOnAttack->SetLocalRotation(
            Rotation::RotateTowards(transformToRotateOnAttack->LocalRotation(), initialAttackTransformRotation,
                                    returnToInitialAttackRotationSpeed * seconds));
    }
}

void UnitViewBattle::ApplyFaction(Factions side) {
    Meta::PickMaterialByFactionHelper::Apply(GetObject(), Services::BattleTracker().SideAsSeen(side));
}

void UnitViewBattle::UseCover(Vector3Int, Quaternion rotation) {
    // Sets only the goal, so the body turns over several frames, unlike in RotateForAttack.
    goalRotation = rotation;
    OnCoverUse.Raise(this);
}

void UnitViewBattle::ShowGameOver(Factions winningFaction) {
    SetStopped(true);
    if (unitShell->Faction() == winningFaction) SetShowPresentation(true);
}

void UnitViewBattle::Die() {
    // A unit that dies before the HUD is ready must not be given one afterwards.
    waitForHud.Cancel();
    vfxHandler->RemoveAllVFX();
    // Raised before the view is moved or hidden, so listeners can still start their death
    // animation on it.
    OnDeath.Raise(this);
    if (deathPlayer) {
        deathPlayer->Play(Services::BattleTracker().SideAsSeen(faction));
    } else {
        GetObject().SetActive(false);
    }
}

Battle::UnitShell& UnitViewBattle::Shell() const {
    return *unitShell;
}

UnitViewBattle::Pose UnitViewBattle::GetMuzzlePoint() const {
    // Without a muzzle point, shots leave from one unit above the position, in the body's
    // direction.
    if (!muzzlePoint) return {Position() + Axis::Up, WorldRotation()};
    return {muzzlePoint->Position(), muzzlePoint->WorldRotation()};
}

Vector3 UnitViewBattle::GetShieldPosition() const {
    return shieldPoint ? shieldPoint->Position() : Position();
}

Quaternion UnitViewBattle::GetShieldRotation() const {
    return shieldPoint ? shieldPoint->WorldRotation() : WorldRotation();
}

// Turns at once. With an attack part the body keeps its own heading. Without one the goal has to
// change too, or the next late update would begin to turn the body back.
void UnitViewBattle::RotateForAttack(Quaternion rotation) {
    if (transformToRotateOnAttack) return transformToRotateOnAttack->SetWorldRotation(rotation);
    currentRotation = goalRotation = rotation;
    GetObject().SetWorldRotation(rotation);
}

void UnitViewBattle::RotateBodyAlong(Vector3Int offset) {
    if (offset != Vector3Int{}) RotateBody(Rotation::Look(offset.ToVector3()));
}

void UnitViewBattle::SetStopped(bool isStopped) {
    // Only changes are announced: from an empty state, the calls true, true, false raise OnStop,
    // nothing and OnRun.
    if (isStoppedCached != isStopped) (isStopped ? OnStop : OnRun).Raise(this);
    isStoppedCached = isStopped;
}

void UnitViewBattle::SetShowPresentation(bool show) {
    // The first call of a life counts as a change even when it asks to hide, and then raises
    // OnPresentationEnded.
    if (isShowingPresentationCached != show) (show ? OnPresentationStarted : OnPresentationEnded).Raise(this);
    isShowingPresentationCached = show;
}

// Unlike the stop state, a stun is not remembered, so repeated calls raise the event each time.
void UnitViewBattle::SetStun(bool isStunned) {
    (isStunned ? OnStunned : OnUnstunned).Raise(this);
    // The end of a stun starts the run, so a unit that stays where it is must announce its stop again.
    if (!isStunned) isStoppedCached.reset();
}

// The jump has cleared the animator's moving flag, so the present state is announced again past
// the cache. An empty state counts as running.
void UnitViewBattle::JetpackJumpFinished() {
    (isStoppedCached == true ? OnStop : OnRun).Raise(this);
}

void UnitViewBattle::AddVFX(int id, const LinkToVFXEffect& vfxLink) {
    vfxHandler->AddVFX(id, vfxLink);
}

void UnitViewBattle::RemoveVFX(int id) {
    vfxHandler->RemoveVFX(id);
}

}  // namespace Vorlen::Presentation
