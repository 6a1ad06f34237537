/*
 * Keeps one pooled effect on show for an id, from AddVFX until RemoveVFX or RemoveAllVFX takes it
 * away. Both removals empty the map before they stop an effect, so the map holds effects on show
 * and a removed id can be added again at once.
 */
#include "presentation/View/Units/VFXStatusEffectsHandler.h"

#include "core/Helpers/ObjectPool.h"
#include "core/Interfaces/IBundlesManager.h"
#include "core/Services.h"
#include "engine/render/ParticleSystem.h"

namespace Vorlen::Presentation {

VORLEN_COMPONENT(VFXStatusEffect);
VORLEN_COMPONENT(VFXStatusEffectsHandler);

void VFXStatusEffect::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("effect", effect);
}

void VFXStatusEffect::Init() {
    GetObject().SetLocalPosition({});
    effect->Play();
}

void VFXStatusEffect::Stop() {
    effect->Stop();
    ObjectPool::Despawn(*this);
}

void VFXStatusEffectsHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("statusEffectsVFXContainer", statusEffectsVFXContainer);
}

void VFXStatusEffectsHandler::AddVFX(int id, const LinkToVFXEffect& link) {
    if (!link.HasValue() || activeEffects.contains(id)) return;
    const auto* original = Services::BundlesManager().GetByLink<VFXStatusEffect>(link);
    if (!original) return;
    // Without a container in the template, the effect hangs on the handler's own object.
    SceneObject& container = statusEffectsVFXContainer ? *statusEffectsVFXContainer : GetObject();
    VFXStatusEffect* shown = ObjectPool::Spawn(*original, container.Position(), {}, &container);
    shown->Init();
    activeEffects[id] = shown;
}

void VFXStatusEffectsHandler::RemoveVFX(int id) {
    // An unknown id gives an empty node, so removing twice does nothing.
    if (const auto entry = activeEffects.extract(id)) entry.mapped()->Stop();
}

void VFXStatusEffectsHandler::RemoveAllVFX() {
    // The map is emptied first, so the loop runs over entries that nothing else can reach or
    // change.
    for (const auto& [id, effect] : std::exchange(activeEffects, {})) effect->Stop();
}

}  // namespace Vorlen::Presentation
