/*
 * Turns a value into a share of its range for the slider and, on request, into whole numbers for
 * up to three texts. The last numbers are remembered, so a text is rewritten only when a number it
 * shows has changed.
 */
#include "ui/Windows/Elements/Progressbar.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(Progressbar);

void Progressbar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("currentValueText", currentValueText);
    fields.Add("maxValueText", maxValueText);
    fields.Add("textValue", textValue);
    fields.Add("slider", slider);
}

Text* Progressbar::TextValue() {
    if (!textValue) textValue = GetComponentInChildren<Text>();
    return textValue.Get();
}

Slider& Progressbar::GetSlider() {
    if (!slider) slider = GetComponent<Slider>();
    return *slider;
}

void Progressbar::SetValue(float value, float minValue, float maxValue, bool setNumbersText) {
    currentValueNormalized = minValue < maxValue ? (value - minValue) / (maxValue - minValue) : 0;
    // A value of 12 in a range of 0 to 10 keeps 1.2 as its share, while the slider gets 1.
    GetSlider().SetValue(Clamp01(currentValueNormalized));
    if (!setNumbersText) return;

    const int wholeValue = FloorToInt(std::trunc(value));
    const int wholeMax = FloorToInt(std::trunc(maxValue));
    // Both exchanges run before the test that combines them, so neither remembered number is left
    // stale. They start at -1, so a first value of 0 is written.
    const bool valueChanged = std::exchange(prevValue, wholeValue) != wholeValue;
    const bool maxChanged = std::exchange(prevMaxValue, wholeMax) != wholeMax;
    if ((valueChanged || maxChanged) && TextValue()) TextValue()->SetText(Format("{0}/{1}", wholeValue, wholeMax));
    if (valueChanged && currentValueText) currentValueText->SetText(Format("{0}", wholeValue));
    if (maxChanged && maxValueText) maxValueText->SetText(Format("/{0}", wholeMax));
}

}  // namespace Vorlen::UI
