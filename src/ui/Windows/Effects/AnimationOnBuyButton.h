#pragma once

#include "engine/base/Fields.h"
#include "ui/Windows/Elements/AnimationTriggerBase.h"

namespace Vorlen::UI {

/// Plays an animation when the buy button on its object is pressed, and holds the purchase back for it.
class AnimationOnBuyButton final : public AnimationTriggerBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    float buyDelay = 0;
};

}  // namespace Vorlen::UI
