#pragma once

#include "engine/canvas/Graphics/Painter.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

/// Fades its object and all below it, and decides whether they can be used and touched. Nested groups add up.
class CanvasGroup final : public Component, public IPaintEffect {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool usable) { interactable = usable; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts = blocks; }

private:
    void Apply(Painter& painter) const override { painter.tint.a *= alpha; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace Vorlen::inline Engine
