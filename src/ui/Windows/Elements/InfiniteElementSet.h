#pragma once

#include "engine/canvas/Widgets/ScrollRect.h"
#include "ui/Windows/Elements/ElementSet.h"

namespace Vorlen::UI {

/// Shows a long list with only as many rows as its scroll view has room for. The rows lie directly in the view's
/// content, which has no layout, and hang from its top.
class InfiniteElementSet {
public:
    InfiniteElementSet(ElementSet& wrapper, ScrollRect& scrollRect, float spacing)
        : wrapper(&wrapper), scrollRect(&scrollRect), spacing(spacing) {}

    /// Starts at the first value. `initMethod(value, T& row)` is kept, for the rows that scroll in.
    template <class T, class V, class InitMethod>
    void Init(std::vector<V> values, InitMethod initMethod) {
        const int count = static_cast<int>(values.size());
        Start(count, [values = std::move(values), initMethod](int index, ElementBase& row) {
            initMethod(values[index], *Handle<T>(row.GetComponent<T>()));
        });
    }

    /// Call it whenever the scroll position changes.
    void UpdateElements();

    /// The index of the value in the first row.
    int CurrentPivot() const { return currentPivot; }

private:
    void Start(int count, std::function<void(int, ElementBase&)> fill);
    /// The rows take turns: a value always goes into the row of its index modulo their number.
    void ShowValue(int index);

    Handle<ElementSet> wrapper;
    Handle<ScrollRect> scrollRect;
    float spacing;

    std::function<void(int, ElementBase&)> fillRow;
    int valueCount = 0;
    int rowCount = 0;
    int currentPivot = -1;
    float elementHeight = 0;
};

}  // namespace Vorlen::UI
