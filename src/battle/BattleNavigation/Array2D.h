#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "battle/BattleNavigation/Helper.h"

namespace Vorlen::Battle {

/// One value for each cell of an area. What lies outside is its owner's to answer.
template <class T>
class Array2D {
public:
    Array2D(RectInt area, const T& defaultValue) : area(area), elements(CellCount(area), Element{defaultValue}) {}
    /// Each cell's value from `make`, for a value that a copy would not keep whole, such as a list's allocator.
    template <std::invocable Make>
    Array2D(RectInt area, Make make) : area(area) {
        elements.reserve(CellCount(area));
        for (size_t index = 0; index < elements.capacity(); ++index) elements.push_back(Element{make()});
    }

    static size_t CellCount(RectInt area) { return std::max(0, area.width + 1) * std::max(0, area.height + 1); }

    void ResetToValue(const T& value) { std::ranges::fill(elements, Element{value}); }

    bool ValidatePosition(Vector3Int cell) const { return Helper::Contains(area, cell); }

    /// For a cell inside the area.
    T& operator[](Vector3Int cell) { return elements[IndexOf(cell)].value; }
    const T& operator[](Vector3Int cell) const { return elements[IndexOf(cell)].value; }
    /// The cells in order of x, and of z within one x, for a walk over all of them.
    const T& InOrder(size_t index) const { return elements[index].value; }

private:
    /// Keeps a store of flags from being packed into bits.
    struct Element {
        T value;
    };

    int IndexOf(Vector3Int cell) const { return (cell.x - area.xMin) * (area.height + 1) + cell.z - area.yMin; }

    RectInt area;
    std::vector<Element> elements;
};

}  // namespace Vorlen::Battle
