#pragma once

#include <algorithm>
#include <vector>

#include "battle/BattleNavigation/Helper.h"

namespace Vorlen::Battle {

/// One value for each cell of an area. What lies outside is its owner's to answer.
template <class T>
class Array2D {
public:
    Array2D(RectInt area, const T& defaultValue)
        : area(area), elements(std::max(0, area.width + 1) * std::max(0, area.height + 1), Element{defaultValue}) {}

    void ResetToValue(const T& value) { std::ranges::fill(elements, Element{value}); }

    bool ValidatePosition(Vector3Int cell) const { return Helper::Contains(area, cell); }

    /// For a cell inside the area.
    T& operator[](Vector3Int cell) { return elements[IndexOf(cell)].value; }
    const T& operator[](Vector3Int cell) const { return elements[IndexOf(cell)].value; }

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
