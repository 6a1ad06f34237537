/*
 * Passes a change of one flag on to the particle systems gathered when the component was created.
 */
#include "meta/Art/VFXMultiEmissionSwitch.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(VFXMultiEmissionSwitch);

void VFXMultiEmissionSwitch::SetEmissionOn(bool isOn) {
    for (const auto& system : particleSystems) {
        if (system) system->SetEmissionEnabled(isOn);
    }
    emissionsOnCached = isOn;
}

void VFXMultiEmissionSwitch::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("emissionsOn", emissionsOn);
}

void VFXMultiEmissionSwitch::OnCreate() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) particleSystems.emplace_back(system);
}

void VFXMultiEmissionSwitch::OnUpdate() {
    // Comparing with the last value applied means the systems are touched only on a change, not in
    // each frame.
    if (emissionsOn != emissionsOnCached) SetEmissionOn(emissionsOn);
}

}  // namespace Vorlen::Meta
