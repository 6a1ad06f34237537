#include "battle/DiscreteBattle/PlayerAbilities/Bombardment.h"
#include "presentation/View/Effects/ParticleSystemEffect.h"

namespace Vorlen::Presentation {

namespace {

/// The view of a player's ability sits on the ability's own object. Most need none: their templates carry particles.
class AbilityViewBase : public Component {};

/// Shows each bomb of a bombardment.
class AbilityViewBombardment final : public AbilityViewBase {
    float vfxLifetime = 0;
    ParticleSystemEffect::Original vfx;

    void Describe(Fields& fields) override {
        AbilityViewBase::Describe(fields);
        fields.Required("vfxLifetime", vfxLifetime);
        fields.Add("vfx", vfx);
    }

    void OnCreate() override {
        auto* logic = GetComponent<Battle::Bombardment>();
        if (!logic) return Log::Error("gameObject {0} has ability view , but no ability logic!", GetObject().Name());
        logic->OnVFX.Add(this, [this](Vector3 position) { ParticleSystemEffect::ShowFor(vfxLifetime, vfx, position); });
    }
};

VORLEN_COMPONENT(AbilityViewBombardment);

}  // namespace

}  // namespace Vorlen::Presentation
