/*
 * Turns a heat value into the emission rates of two particle systems and a shader value on a
 * material owned by this component.
 */
#include "meta/Art/StoneHeat.h"

namespace Vorlen::Meta {

VORLEN_COMPONENT(StoneHeat);

void StoneHeat::SetHeatValue(float newValue) {
    // A share of a capacity of 0 is not a number.
    heat = std::isnan(newValue) ? 0 : Clamp01(newValue);
    HeatSetup();
}

void StoneHeat::HeatSetup() {
    ps1->SetRate(heat * rate1);
    ps3->SetRate(heat * rate3);
    // There is no instance before `OnCreate`, which calls this again to apply the stored heat.
    if (matInstance) matInstance->SetFloat("_HeatValue", heat);
}

void StoneHeat::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("ps1", ps1);
    fields.Required("ps3", ps3);
    fields.Add("rate1", rate1);
    fields.Add("rate3", rate3);
    fields.Required("mat", mat);
    fields.Required("meshRenderer", meshRenderer);
    fields.Add("heat", heat);
}

void StoneHeat::OnCreate() {
    // A copy, so that the heat does not show on others that use `mat`.
    matInstance = std::make_shared<Material>(*mat);
    meshRenderer->SetMaterial(matInstance);
    HeatSetup();
}

}  // namespace Vorlen::Meta
