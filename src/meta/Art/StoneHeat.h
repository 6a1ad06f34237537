#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Vorlen::Meta {

/// Makes an object glow and spark by its heat, from 0 to 1.
class StoneHeat final : public Component {
public:
    void SetHeatValue(float newValue);
    void HeatSetup();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<ParticleSystem> ps1, ps3;
    float rate1 = 0;  ///< At full heat, as is `rate3`.
    float rate3 = 0;
    std::shared_ptr<const Material> mat;
    Handle<MeshRenderer> meshRenderer;
    float heat = 0;

    std::shared_ptr<Material> matInstance;
};

}  // namespace Vorlen::Meta
