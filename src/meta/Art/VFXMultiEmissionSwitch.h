#pragma once

#include "engine/render/ParticleSystem.h"

namespace Vorlen::Meta {

/// Switches the emission of every particle system below it with one flag.
class VFXMultiEmissionSwitch final : public Component {
public:
    bool emissionsOn = false;

    void SetEmissionOn(bool isOn);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Handle<ParticleSystem>> particleSystems;
    bool emissionsOnCached = false;
};

}  // namespace Vorlen::Meta
