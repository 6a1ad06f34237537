/*
 * Recycles a few rows over a long list by moving a pivot, the first value that has a row. Start
 * measures and fills the first rows, then UpdateElements moves the pivot one value at a time.
 */
#include "ui/Windows/Elements/InfiniteElementSet.h"

#include "engine/canvas/Layout/Layout.h"

namespace Vorlen::UI {

void InfiniteElementSet::Start(int count, std::function<void(int, ElementBase&)> fill) {
    // The layout is rebuilt first, as the heights below are read from it.
    Layout::Rebuild(RectTransform::Of(*scrollRect));
    fillRow = std::move(fill);
    valueCount = count;
    currentPivot = 0;
    elementHeight = std::max(wrapper->GetElement<ElementBase>(0)->GetRect().Height() + spacing, 1.0f);
    // A viewport of 500 with elements of 120 gives 5 + 1 = 6 rows, or fewer if there are fewer
    // values.
    rowCount = std::min(CeilToInt(scrollRect->Viewport().Height() / elementHeight) + 1, valueCount);
    scrollRect->Content().SetHeight(elementHeight * static_cast<float>(valueCount));

    wrapper->Clear();
    wrapper->Init<ElementBase>(rowCount, [this](ElementBase&, int index) { ShowValue(index); });
    UpdateElements();
}

void InfiniteElementSet::UpdateElements() {
    if (!scrollRect || valueCount == 0) return;
    const float scrolled = scrollRect->Content().AnchoredPosition().y;
    // Scrolled by 300 with elements of 120, 180 / 120 rounds up to a pivot of 2.
    const int target = Clamp(CeilToInt((scrolled - elementHeight) / elementHeight), 0, valueCount - rowCount);
    while (currentPivot < target) ShowValue(currentPivot++ + rowCount);
    while (currentPivot > target) ShowValue(--currentPivot);
}

void InfiniteElementSet::ShowValue(int index) {
    ElementBase& row = *wrapper->GetElement<ElementBase>(index % rowCount);
    row.SetIndex(index);
    fillRow(index, row);
    row.GetRect().SetAnchoredPosition({row.GetRect().AnchoredPosition().x, -elementHeight * static_cast<float>(index)});
}

}  // namespace Vorlen::UI
