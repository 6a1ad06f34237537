#pragma once

#include "engine/canvas/Graphics/Graphic.h"

namespace Vorlen::UI {

/// Greys out the graphic on its object.
class GrayColorer final : public Component, public IMaterialModifier {
public:
    void Describe(Fields& fields) override;

    void SetGray(bool gray) { SetGrayAmount(gray ? 1 : 0); }
    /// From 0 to 1.
    void SetGrayAmount(float amount);

private:
    void OnCreate() override { SetGrayAmount(grayAmount); }
    std::shared_ptr<const Material> GetModifiedMaterial(std::shared_ptr<const Material> baseMaterial) override;

    float grayAmount = 0;
};

}  // namespace Vorlen::UI
