/*
 * Turns the events of perks into particle effects, or into a hidden unit. Most views look for
 * their perk in OnCreate and subscribe to it; if there is none, they stay idle. Handlers that need
 * the unit read unitView, which the base class's Init sets, so Init must come before the first
 * such event. PerkAuraView needs no perk and does its work in OnInit.
 */
#include "battle/DiscreteBattle/Units/Perks/DeployPerk.h"
#include "battle/DiscreteBattle/Units/Perks/TrapSpawnPerk.h"
#include "battle/DiscreteBattle/Units/SkillHitEffects/CustomAOEEffect.h"
#include "core/Interfaces/IPerkActivation.h"
#include "presentation/View/Effects/ParticleSystemEffect.h"
#include "presentation/View/Perks/PerkViewBase.h"

namespace Vorlen::Presentation {

namespace {

/// Shows a perk switching on and off.
class PerkViewActivation : public PerkViewBase {
    ParticleSystemEffect::Original vfxActivation;
    ParticleSystemEffect::Original vfxDeactivation;

    void Describe(Fields& fields) override {
        PerkViewBase::Describe(fields);
        fields.Add("vfxActivation", vfxActivation);
        fields.Add("vfxDeactivation", vfxDeactivation);
    }

    void OnCreate() override {
        auto* perk = FindPerk<IPerkActivation>("PerkViewActivation");
        if (!perk) return;
        perk->OnActivation.Add(this, [this] { Show(vfxActivation); });
        perk->OnDeactivation.Add(this, [this] { Show(vfxDeactivation); });
    }

    void Show(const ParticleSystemEffect::Original& effect) const {
        // Either template may be left empty, as Start then does nothing. The effect has no parent,
        // so it stays where it was started when the unit moves on.
        ParticleSystemEffect::Start(effect, GetVisualDamagePosition(), GetVisualDamageRotation());
    }

    // Asked anew at each event, so the effect appears where the unit is at that moment. A subclass
    // changes the place by overriding this pair and keeps the subscriptions.
    virtual Vector3 GetVisualDamagePosition() const { return unitView->Position(); }
    virtual Quaternion GetVisualDamageRotation() const { return unitView->WorldRotation(); }
};

class PerkViewActivationShield final : public PerkViewActivation {
    Vector3 GetVisualDamagePosition() const override { return unitView->GetShieldPosition(); }
    Quaternion GetVisualDamageRotation() const override { return unitView->GetShieldRotation(); }
};

/// Shows a unit's entrance, and each pulse that follows it.
class PerkViewDeploy final : public PerkViewBase {
    ParticleSystemEffect::Original deployEffect;
    ParticleSystemEffect::Original triggerEffect;

    void Describe(Fields& fields) override {
        PerkViewBase::Describe(fields);
        fields.Add("deployEffect", deployEffect);
        fields.Add("triggerEffect", triggerEffect);
    }

    void OnCreate() override {
        auto* perk = FindPerk<Battle::DeployPerk>("PerkViewDeploy");
        if (!perk) return;
        perk->OnDeployment.Add(this, [this] { Show(deployEffect); });
        perk->OnDeployTriggered.Add(this, [this] { Show(triggerEffect); });
    }

    void Show(const ParticleSystemEffect::Original& effect) const {
        // Both effects use the unit's pose at the moment of the event and do not follow it
        // afterwards.
        ParticleSystemEffect::Start(effect, unitView->Position(), unitView->WorldRotation());
    }
};

/// Keeps a trap out of sight.
class PerkViewHideOnInit final : public PerkViewBase {
    // Kept after OnCreate so that OnInit can tell whether a perk was found.
    Battle::TrapSpawnPerk* perk = nullptr;

    void OnCreate() override {
        perk = FindPerk<Battle::TrapSpawnPerk>("PerkViewHideOnInit");
        // The first of two hides. The spawn shows the view again later, which the handler added in
        // OnInit answers.
        if (perk) perk->OnInit.Add(this, &PerkViewHideOnInit::Hide);
    }

    // A spawn shows the unit's view after it has initialised the perks.
    void OnInit(UnitViewBattle& view) override {
        // Relies on OnCreate having run before. Without a perk the unit stays visible.
        if (perk) view.OnSpawn.Add(this, &PerkViewHideOnInit::Hide);
    }

    void Hide() { unitView->GetObject().SetActive(false); }
};

/// Has several effects to show at a fixed height.
class PerkViewOfArea : public PerkViewBase {
protected:
    std::vector<ParticleSystemEffect::Original> triggerEffects;
    // A height in the world, not an offset from the unit, whose own height is ignored.
    float effectPositionY = 0;

    void Describe(Fields& fields) override {
        PerkViewBase::Describe(fields);
        fields.Add("triggerEffects", triggerEffects);
        fields.Add("effectPositionY", effectPositionY);
    }
};

/// Shows an area effect each time it is set off.
class PerkViewTrigger final : public PerkViewOfArea {
    void OnCreate() override {
        auto* area = FindPerk<Battle::CustomAOEEffect>("PerkViewTrigger");
        if (area) area->OnAreaTriggered.Add(this, &PerkViewTrigger::Show);
    }

    void Show(int x, int z, Quaternion rotation) {
        for (const auto& effect : triggerEffects) {
            // The whole numbers serve directly as world coordinates: x 3 and z 7 with a height of
            // 0.1 give the point (3, 0.1, 7).
            ParticleSystemEffect::Start(effect, Vector3(x, effectPositionY, z), rotation);
        }
    }
};

/// Attaches its effects to the unit's view for good.
class PerkAuraView final : public PerkViewOfArea {
    void OnInit(UnitViewBattle& view) override {
        // A unit at (4, 1, 9) with a height of 0.2 gets its effects at (4, 0.2, 9).
        const Vector3 position(view.Position().x, effectPositionY, view.Position().z);
        for (const auto& effect : triggerEffects) {
            // Spawn, unlike Start, sets no return timer, so the effect stays with the unit. It
            // does not call Play either, so the particle system has to start by itself. The view
            // as parent makes the effect move along with it.
            ParticleSystemEffect::Spawn(effect, position, view.WorldRotation(), &view.GetObject());
        }
    }
};

VORLEN_COMPONENT(PerkViewActivation);
VORLEN_COMPONENT(PerkViewActivationShield);
VORLEN_COMPONENT(PerkViewDeploy);
VORLEN_COMPONENT(PerkViewHideOnInit);
VORLEN_COMPONENT(PerkViewTrigger);
VORLEN_COMPONENT(PerkAuraView);

}  // namespace

}  // namespace Vorlen::Presentation
