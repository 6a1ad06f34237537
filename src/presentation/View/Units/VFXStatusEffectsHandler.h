#pragma once

#include <map>

#include "data/SharedData/Config/Links/Links.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {
class ParticleSystem;
}

namespace Vorlen::Presentation {

/// A pooled effect that stays on a unit for as long as a buff, a stun or the like does.
class VFXStatusEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Returns to the pool.
    void Stop();

private:
    Handle<ParticleSystem> effect;
};

/// The status effects shown on one unit, by the ids that the battle gave them.
class VFXStatusEffectsHandler final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ignores an id that is already shown, and an empty link.
    void AddVFX(int id, const LinkToVFXEffect& link);
    void RemoveVFX(int id);
    void RemoveAllVFX();

private:
    Handle<SceneObject> statusEffectsVFXContainer;

    std::map<int, Handle<VFXStatusEffect>> activeEffects;
};

}  // namespace Vorlen::Presentation
