#pragma once

#include "engine/canvas/Text/Text.h"
#include "engine/canvas/Widgets/Slider.h"

namespace Vorlen::UI {

/// A bar that can also show its value and its maximum as numbers.
class Progressbar final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The bar is empty when there is no range.
    void SetValue(float value, float minValue, float maxValue, bool setNumbersText);
    void SetValue(float value, float maxValue, bool setNumbersText) { SetValue(value, 0, maxValue, setNumbersText); }
    void SetValue01(float value) { SetValue(value, 0, 1, true); }

    /// Not clamped.
    float CurrentValueNormalized() const { return currentValueNormalized; }
    /// Unless content names others, the first text below it, which may be null, and the slider on its object.
    Text* TextValue();
    Slider& GetSlider();

private:
    Handle<Text> currentValueText;
    Handle<Text> maxValueText;
    Handle<Text> textValue;
    Handle<Slider> slider;

    float currentValueNormalized = 0;
    int prevValue = -1;
    int prevMaxValue = -1;
};

}  // namespace Vorlen::UI
