#pragma once

#include "engine/canvas/Widgets/ScrollRect.h"

namespace Vorlen::UI::ScrollViewUtil {

// These bring a point of the content, measured rightwards and downwards, as near to the viewport's centre as it gets.

void ScrollToAbsolutePosition(ScrollRect& scrollView, Vector2 absolutePosition);
void ScrollToNormalizedPosition(ScrollRect& scrollView, Vector2 normalizedPosition);
/// The point is the element's anchored position.
void ScrollToElement(ScrollRect& scrollView, const RectTransform& element);

float CalculateNormalizedPosition(float absolutePosition, float contentSize, float viewportSize);

}  // namespace Vorlen::UI::ScrollViewUtil
