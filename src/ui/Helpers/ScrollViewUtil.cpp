/*
 * Turns a point of the content into the normalized positions that a scroll view takes. The
 * normalized and element variants convert their input and end in ScrollToAbsolutePosition, which
 * sets just the axes the view scrolls on.
 */
#include "ui/Helpers/ScrollViewUtil.h"

#include "engine/canvas/Layout/Layout.h"

namespace Vorlen::UI::ScrollViewUtil {

void ScrollToAbsolutePosition(ScrollRect& scrollView, Vector2 absolutePosition) {
    Layout::Rebuild(RectTransform::Of(scrollView));
    const auto along = [&](int axis) {
        return CalculateNormalizedPosition(absolutePosition[axis], scrollView.Content().Size()[axis],
                                           scrollView.Viewport().Size()[axis]);
    };
    if (scrollView.Horizontal()) scrollView.SetHorizontalNormalizedPosition(along(0));
    // The input runs downwards while the vertical position runs upwards, hence the flip.
    if (scrollView.Vertical()) scrollView.SetVerticalNormalizedPosition(1 - along(1));
}

void ScrollToNormalizedPosition(ScrollRect& scrollView, Vector2 normalizedPosition) {
    // The content size is read for the argument below, before the next call gets to rebuild the
    // layout itself.
    Layout::Rebuild(RectTransform::Of(scrollView));
    ScrollToAbsolutePosition(scrollView, normalizedPosition * scrollView.Content().Size());
}

void ScrollToElement(ScrollRect& scrollView, const RectTransform& element) {
    Layout::Rebuild(RectTransform::Of(scrollView));
    ScrollToAbsolutePosition(scrollView, element.AnchoredPosition());
}

float CalculateNormalizedPosition(float absolutePosition, float contentSize, float viewportSize) {
    const float half = viewportSize / 2;
    // Content of 1000 in a viewport of 200 can centre points from 100 to 900, so 300 gives 0.25.
    // Content smaller than the viewport has no such range and gets the middle.
    return half > contentSize - half ? 0.5f : InverseLerp(half, contentSize - half, absolutePosition);
}

}  // namespace Vorlen::UI::ScrollViewUtil
