#pragma once

#include "engine/base/Curve.h"
#include "engine/canvas/Graphics/Graphic.h"

namespace Vorlen::UI {

/// Colours the slider on its object by how full it is, and shows more objects from a threshold on.
class ProgressBarExtender final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void ValueChanged(float share);

    Gradient colorRamp;
    std::vector<Handle<Graphic>> elementsToApplyColor;
    float additionalElementsThresholdNormalized = 0;
    std::vector<Handle<SceneObject>> additionalElementsToEnable;
};

}  // namespace Vorlen::UI
