#pragma once

#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Slider.h"
#include "engine/scene/Component.h"

namespace Vorlen::UI {

/// A bar whose numbers can be set apart from its fill.
class CustomProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    /// With `clamp`, the number shown does not pass the maximum.
    void SetValue(int64_t value, int64_t maxValue, bool clamp = true);
    void SetTextValue(int64_t value, int64_t maxValue, bool clamp = true);
    /// The bar is empty when there is no range.
    void SetSliderValue(int64_t value, int64_t maxValue);
    void SetSliderValue(float normalized) { slider->SetValue(Clamp01(normalized)); }
    float SliderValue() const { return slider->Value(); }

private:
    Handle<Text> currentValueText;
    Handle<Text> maxValueText;
    Handle<Slider> slider;
};

}  // namespace Vorlen::UI
