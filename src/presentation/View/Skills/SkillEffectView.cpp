#include "core/Interfaces/ISkillEffect.h"
#include "presentation/View/Effects/ParticleSystemEffect.h"

namespace Vorlen::Presentation {

namespace {

/// Shows the visual that the hit effect on its own object asks for.
class SkillEffectView final : public Component {
    ParticleSystemEffect::Original effectVFX;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("effectVFX", effectVFX);
    }

    void OnCreate() override {
        auto* effect = GetComponent<ISkillEffect>();
        if (!effect) return;
        effect->OnEffectVFX.Add(this, [this](Vector3 position, Quaternion rotation) {
            ParticleSystemEffect::Start(effectVFX, position, rotation);
        });
    }
};

VORLEN_COMPONENT(SkillEffectView);

}  // namespace

}  // namespace Vorlen::Presentation
