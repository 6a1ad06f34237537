/*
 * Shows an amount as two labels and a slider, which SetValue updates together from the same pair
 * of numbers.
 */
#include "ui/Windows/Text/CustomProgressBar.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(CustomProgressBar);

void CustomProgressBar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("currentValueText", currentValueText);
    fields.Required("maxValueText", maxValueText);
    fields.Required("slider", slider);
}

void CustomProgressBar::SetValue(int64_t value, int64_t maxValue, bool clamp) {
    SetTextValue(value, maxValue, clamp);
    SetSliderValue(value, maxValue);
}

void CustomProgressBar::SetTextValue(int64_t value, int64_t maxValue, bool clamp) {
    // Limits only the upper end: 12 of 10 reads "10/10", or "12/10" without the clamp.
    currentValueText->SetText(ToText(clamp ? std::min(value, maxValue) : value));
    maxValueText->SetText(Format("/{0}", maxValue));
}

void CustomProgressBar::SetSliderValue(int64_t value, int64_t maxValue) {
    // Converted before dividing, as whole numbers would turn 3 / 10 into 0.
    SetSliderValue(maxValue > 0 ? static_cast<float>(value) / static_cast<float>(maxValue) : 0);
}

}  // namespace Vorlen::UI
