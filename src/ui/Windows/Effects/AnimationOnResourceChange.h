#pragma once

#include "engine/base/Fields.h"
#include "ui/Windows/Elements/AnimationTriggerBase.h"

namespace Vorlen::UI {

/// Plays an animation when the amount of the counter on its object rises or falls.
class AnimationOnResourceChange final : public AnimationTriggerBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    bool playOnResourceUp = false;
    bool playOnResourceDown = false;
};

}  // namespace Vorlen::UI
