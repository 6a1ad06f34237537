#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Widgets/Selectable.h"

namespace Vorlen::inline Engine {

/// A value between two limits, shown by the fill amount of an image. With a `handle`, which travels across its parent,
/// the player can set it; without one it is a bar that touches pass through.
class Slider final : public Selectable, public IPointerDragHandler {
public:
    Event<float> OnValueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return value; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    Image& Fill() const { return *fill; }

    /// The value is kept within the limits; one that is no number counts as the minimum.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;

private:
    void OnCreate() override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<Image> fill;
    Handle<RectTransform> handle;
};

}  // namespace Vorlen::inline Engine
