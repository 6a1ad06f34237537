#include "ui/Helpers/GrayColorer.h"

#include "engine/render/Material.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(GrayColorer);

namespace {

const std::shared_ptr<Material>& GrayMaterial() {
    static const auto material = std::make_shared<Material>(Shader::Grayscale);
    return material;
}

}  // namespace

void GrayColorer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("grayAmount", grayAmount);
}

void GrayColorer::SetGrayAmount(float amount) {
    grayAmount = amount;
    if (auto* graphic = GetComponent<Graphic>()) graphic->SetMaterial(grayAmount > 0.01f ? GrayMaterial() : nullptr);
}

/// The graphic reads the amount right after this, so that one material serves all.
std::shared_ptr<const Material> GrayColorer::GetModifiedMaterial(std::shared_ptr<const Material> baseMaterial) {
    GrayMaterial()->SetFloat("_GrayAmount", grayAmount);
    return baseMaterial;
}

}  // namespace Vorlen::UI
